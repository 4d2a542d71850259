/*
 * Shows a fixed notice whose OK button does nothing but close it.
 */
#include "game/display/popup/guild/GuildWarRevivePopup.h"

namespace gorvane {

GuildWarRevivePopup::GuildWarRevivePopup() : Popup("GuildWarRevivePopup") {
    onTap("btn_ok", &GuildWarRevivePopup::closePopup);
}

}  // namespace gorvane
