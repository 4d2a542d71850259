// SKELETON
#include "game/display/popup/mix/HeroEvolveFailPopup.h"

namespace gorvane {

HeroEvolveFailPopup::HeroEvolveFailPopup(int) : Popup("HeroEvolveFailPopup") {}

}  // namespace gorvane
