#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One letter of the mailbox, perhaps with a reward attached.
class Mail : public Bean {
public:
    void setData(const Xml& element) override;
    bool hasUnclaimedReward() const { return is_reward && !get_reward; }

    int id = declareNode("id", &id);
    std::string title = declareNode("title", &title, Written::line);
    int reward_type = declareNode("reward_type", &reward_type);
    /// One token of a reward code string.
    std::string reward = declareNode("reward", &reward);
    /// Epoch seconds.
    double mail_at = declareNode("mail_at", &mail_at);
    std::string sender = declareNode("sender", &sender, Written::name);
    /// The name of a hero or equipment reward.
    std::string reward_etc = declareNode("reward_etc", &reward_etc);

    /// Its place in the drawn list, from 1.
    int idx = 0;
    /// The row's text as HTML, escaped.
    std::string summary;
    /// The card's text as HTML, escaped; empty until the body has been fetched.
    std::string detail;
    bool is_read = false;
    bool is_reward = false;
    bool get_reward = false;
};

}  // namespace gorvane
