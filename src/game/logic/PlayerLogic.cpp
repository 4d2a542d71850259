// SKELETON
#include "game/logic/PlayerLogic.h"

namespace gorvane {

void PlayerLogic::reloadPlayer() {}
void PlayerLogic::doAttendance() {}
void PlayerLogic::notice_view() {}
void PlayerLogic::showWebViewEvent() {}
void PlayerLogic::loadRecomList() {}
void PlayerLogic::doRecom(const std::string&) {}
void PlayerLogic::getRecomReward(const std::shared_ptr<EventRewardBase>&) {}
void PlayerLogic::review_check(int) {}

}  // namespace gorvane
