// SKELETON
#include "game/display/popup/HeroPopup.h"

namespace gorvane {

HeroPopup::HeroPopup(HeroPtr, std::string, Before) : Popup("HeroPopup") {}

}  // namespace gorvane
