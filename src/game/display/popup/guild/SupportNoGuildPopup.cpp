// SKELETON
#include "game/display/popup/guild/SupportNoGuildPopup.h"

namespace gorvane {

SupportNoGuildPopup::SupportNoGuildPopup() : Popup("SimplePopup") {}

}  // namespace gorvane
