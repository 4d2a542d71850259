#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

class BattlePlayer;

/// A row of the guild war's ranking, defence list or reward table, or the player's own counters.
class WarPlayer : public Bean {
public:
    /// Fills a defence row, which is always of the player's own side.
    void setBattlePlayer(const BattlePlayer& defender);
    void setRewardData(int row_rank, const std::string& rank_label, const std::string& reward_text);

    int player_id = declareNode("player_id", &player_id);
    int guild_id = declareNode("guild_id", &guild_id);
    int point = declareNode("point", &point);
    int level = declareNode("level", &level);
    std::string name = declareNode("name", &name, Written::name);
    /// What the player can still collect.
    std::string reward = declareNode("reward", &reward);
    int left_attack = declareNode("left_attack", &left_attack);

    int rank = 0;
    std::string reward_rank;
    int def = 0;
    int order = 0;
};

}  // namespace gorvane
