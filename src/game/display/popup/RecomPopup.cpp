// SKELETON
#include "game/display/popup/RecomPopup.h"

namespace gorvane {

RecomPopup::RecomPopup() : Popup("RecomPopup") {}

}  // namespace gorvane
