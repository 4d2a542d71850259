#include "game/data/model/WarPlayer.h"

namespace gorvane {

void WarPlayer::setBattlePlayer(const BattlePlayer&) {}
void WarPlayer::setRewardData(int, const std::string&, const std::string&) {}

}  // namespace gorvane
