/*
 * Fills rows from data other than an element: a defender, or a line of the reward table. Each
 * setter writes its own fields and leaves the others as they were.
 */
#include "game/data/model/WarPlayer.h"

#include "game/data/BattlePlayer.h"
#include "game/data/GameData.h"

namespace gorvane {

void WarPlayer::setBattlePlayer(const BattlePlayer& defender) {
    player_id = defender.id;
    level = defender.level;
    name = defender.name;
    def = defender.def_count;
    guild_id = GameData::player.guild_id;
}

void WarPlayer::setRewardData(int row_rank, const std::string& rank_label, const std::string& reward_text) {
    rank = row_rank;
    reward_rank = rank_label;
    reward = reward_text;
}

}  // namespace gorvane
