#include "game/logic/RaidLogic.h"

namespace gorvane {

void RaidLogic::initTimer() {}
void RaidLogic::startTimer() {}
void RaidLogic::loadRaidInfoFirst() {}
void RaidLogic::raidInfo() {}
void RaidLogic::raidMainInfo() {}
void RaidLogic::raidPlayerInfo() {}
void RaidLogic::raidBossInfo() {}
void RaidLogic::doBuyRp(int) {}
void RaidLogic::requestRaidRankingPopup() {}
void RaidLogic::requestRaidRanking() {}
void RaidLogic::requestRaidRankingPage(int) {}
void RaidLogic::reqRaidGacha() {}

}  // namespace gorvane
