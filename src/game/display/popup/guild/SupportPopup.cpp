// SKELETON
#include "game/display/popup/guild/SupportPopup.h"

namespace gorvane {

SupportPopup::SupportPopup() : Popup("SupportPopup") {}

}  // namespace gorvane
