// SKELETON
#include "game/display/popup/guild/GuildWarListPopup.h"

namespace gorvane {

GuildWarListPopup::GuildWarListPopup() : Popup("GuildWarListPopup") {}

}  // namespace gorvane
