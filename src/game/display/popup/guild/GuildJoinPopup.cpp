/*
 * Shows one guild's facts and sends a join request with whatever password was typed. The guild
 * passed in is read only during construction, and just its id is kept for the request. A player
 * who left a guild a short while ago gets a notice instead, and the popup stays open.
 */
#include "game/display/popup/guild/GuildJoinPopup.h"

#include "game/common/display/ScrollText.h"
#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/logic/GuildLogic.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

constexpr int REJOIN_SECONDS = 1800;

bool leftRecently() {
    const double left_at = GuildLogic::playerGuild.sec_at;
    // A leave time of 0 or below counts as no recent leave, so it does not block joining.
    return left_at > 0 && DateTime::getTimeSec() - left_at < REJOIN_SECONDS;
}

}  // namespace

GuildJoinPopup::GuildJoinPopup(const Guild& guild) : Popup("GuildJoinPopup"), guild_id_(guild.id) {
    ScrollText(child("desc_area"), text("text_desc")).setText(guild.desc);
    setText("text_name", "[", guild.shortcut, "] ", guild.name);
    setText("text_master", guild.master_name);
    setHtml("text_member", guild.member, "/", guild.max_member);
    setText("text_territory", Numeric::commaInt(guild.territory));
    show("mc_public", guild.is_public != 0);
    show("mc_password", guild.is_public == 0);
    onTap("btn_ok", &GuildJoinPopup::confirm);
    onTap("btn_cancel", &GuildJoinPopup::closePopup);
}

void GuildJoinPopup::confirm() {
    if (leftRecently()) return tell("UI_TEXT.POPUP_GUILD_JOIN.NOTICE_AFTER_6HOURS");
    GuildLogic::join(guild_id_, typedIn(input("text_password")));
    closePopup();
}

}  // namespace gorvane
