#include "game/logic/WarLogic.h"

namespace gorvane {

void WarLogic::initTimer() {}
void WarLogic::startTimer() {}
void WarLogic::guildWarStatus() {}
void WarLogic::reloadWar() {}
void WarLogic::doDeclare(int) {}
void WarLogic::loadWarList() {}
void WarLogic::reloadOnWar() {}
void WarLogic::warInfo() {}
void WarLogic::warGuildList() {}
void WarLogic::warReward() {}

}  // namespace gorvane
