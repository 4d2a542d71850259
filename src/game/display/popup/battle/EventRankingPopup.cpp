// SKELETON
#include "game/display/popup/battle/EventRankingPopup.h"

namespace gorvane {

EventRankingPopup::EventRankingPopup() : Popup("EventRankingPopup") {}

}  // namespace gorvane
