// SKELETON
#include "game/display/popup/battle/RaidRankingPopup.h"

namespace gorvane {

RaidRankingPopup::RaidRankingPopup() : Popup("RaidRankingPopup") {}

}  // namespace gorvane
