// SKELETON
#include "game/display/popup/RankingPopup.h"

namespace gorvane {

RankingPopup::RankingPopup() : Popup("RankingPopup") {}

}  // namespace gorvane
