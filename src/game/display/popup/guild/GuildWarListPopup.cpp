/*
 * Lists the guilds held by WarLogic and gives each row a callback that closes the popup, so a row
 * can end it without knowing its type.
 */
#include "game/display/popup/guild/GuildWarListPopup.h"

#include "game/display/Screen.h"
#include "game/logic/WarLogic.h"

namespace gorvane {

GuildWarListPopup::GuildWarListPopup()
    : Popup("GuildWarListPopup"), rows_(child("list"), 1, [this] {
          return std::make_shared<GuildWarSelectListItem>(owned(&GuildWarListPopup::closePopup));
      }) {
    fix_x = 61;
    fix_y = 149;
    setText("text_time", GameData::guildwar_time);
    rows_.show(WarLogic::guild_list, &GuildWarSelectListItem::setData);
    onTap("btn_close", &GuildWarListPopup::closePopup);
}

}  // namespace gorvane
