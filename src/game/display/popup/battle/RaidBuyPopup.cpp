// SKELETON
#include "game/display/popup/battle/RaidBuyPopup.h"

namespace gorvane {

RaidBuyPopup::RaidBuyPopup() : Popup("SimplePopup") {}

}  // namespace gorvane
