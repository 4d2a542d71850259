#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// A band of players: the player's own, or an entry of the directory, the ranking or the declaration list.
class Guild : public Bean {
public:
    /// The introduction, or the text that says that there is none.
    std::string descText() const;
    /// The word for an open or a closed guild.
    std::string accessText() const;

    int id = declareNode("id", &id);
    /// The tag shown in square brackets before the name.
    std::string shortcut = declareNode("shortcut", &shortcut, Written::name);
    std::string name = declareNode("name", &name, Written::name);
    std::string desc = declareNode("desc", &desc, Written::body);
    std::string notice = declareNode("notice", &notice, Written::line);
    int level = declareNode("level", &level);
    int exp = declareNode("exp", &exp);
    std::string master_name = declareNode("master_name", &master_name, Written::name);
    int member = declareNode("member", &member);
    int max_member = declareNode("max_member", &max_member);
    /// 0: joining takes the password.
    int is_public = declareNode("is_public", &is_public);
    /// Epoch seconds.
    double create_at = declareNode("create_at", &create_at);
    int territory = declareNode("territory", &territory);
    int rank = declareNode("rank", &rank);
    int war_last = declareNode("war_last", &war_last);
    int war_curr = declareNode("war_curr", &war_curr);
    int win = declareNode("win", &win);
    int lose = declareNode("lose", &lose);
    int declare_count = declareNode("declare_count", &declare_count);
    int declare_max_count = declareNode("declare_max_count", &declare_max_count);
    int war_left_attack_count = declareNode("war_left_attack_count", &war_left_attack_count);
    int war_left_revive_count = declareNode("war_left_revive_count", &war_left_revive_count);
};

}  // namespace gorvane
