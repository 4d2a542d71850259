#include "game/logic/EventLogic.h"

namespace gorvane {

void EventLogic::reqEventInfo() {}
void EventLogic::requestEventRankingPopup() {}
void EventLogic::requestEventRanking() {}
void EventLogic::requestEventRankingPage(int) {}
void EventLogic::reqEventGacha() {}

}  // namespace gorvane
