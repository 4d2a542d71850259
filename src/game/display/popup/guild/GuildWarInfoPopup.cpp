// SKELETON
#include "game/display/popup/guild/GuildWarInfoPopup.h"

namespace gorvane {

GuildWarInfoPopup::GuildWarInfoPopup() : Popup("GuildWarInfoPopup") {}

}  // namespace gorvane
