// SKELETON
#include "game/display/popup/guild/GuildWarRevivePopup.h"

namespace gorvane {

GuildWarRevivePopup::GuildWarRevivePopup() : Popup("GuildWarRevivePopup") {}

}  // namespace gorvane
