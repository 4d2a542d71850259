// SKELETON
#include "game/display/popup/battle/RaidEndPopup.h"

namespace gorvane {

RaidEndPopup::RaidEndPopup(int) : Popup("RaidEndPopup") {}

}  // namespace gorvane
