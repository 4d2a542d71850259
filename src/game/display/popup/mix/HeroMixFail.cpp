// SKELETON
#include "game/display/popup/mix/HeroMixFail.h"

namespace gorvane {

HeroMixFail::HeroMixFail(int, int) : Popup("HeroMixFail") {}

}  // namespace gorvane
