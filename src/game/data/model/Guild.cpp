/*
 * Picks localised texts for a guild's details; any non-zero `is_public` counts as open.
 */
#include "game/data/model/Guild.h"

#include "quernkit/localization/L.h"

namespace gorvane {

std::string Guild::descText() const {
    return desc.empty() ? L::g("UI_TEXT.POPUP_GUILD_MENU.NO_GUILD_DESC") : desc;
}

std::string Guild::accessText() const {
    return L::g(is_public != 0 ? "UI_TEXT.POPUP_GUILD_MENU.PUBLIC_YES" : "UI_TEXT.POPUP_GUILD_MENU.PUBLIC_NO");
}

}  // namespace gorvane
