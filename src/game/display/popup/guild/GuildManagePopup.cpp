/*
 * Shows the player's own guild and routes the management buttons to requests or further dialogs.
 * Texts and buttons are redrawn from the shared GuildLogic state when the guild signals a change,
 * so the popup holds no copy of the guild. Leaving and disbanding share one path, which asks for a
 * typed code first and closes the popup after the request.
 */
#include "game/display/popup/guild/GuildManagePopup.h"

#include "game/display/Screen.h"
#include "game/display/popup/base/PasswordPopup.h"
#include "game/display/popup/guild/CodeConfirmation.h"
#include "game/display/popup/guild/GuildModifyPopup.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/TownLogic.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

// The keys fill the struct by position: code line, warning, question, button. Swapping two would
// still compile but show the wrong texts.
constexpr CodeConfirmation DISBAND{"UI_TEXT.POPUP_GUILD_BREAK.ENTER_PASS", "UI_TEXT.POPUP_GUILD_BREAK.NOTICE",
                                   "UI_TEXT.POPUP_GUILD_BREAK.BREAK_DO", "UI_TEXT.POPUP_GUILD_MENU.BTN_BREAK"};
constexpr CodeConfirmation LEAVE{"UI_TEXT.POPUP_GUILD_WITHDRAW.ENTER_PASS", "UI_TEXT.POPUP_GUILD_WITHDRAW.NOTICE",
                                 "UI_TEXT.POPUP_GUILD_WITHDRAW.WITHDRAW_DO", "UI_TEXT.POPUP_GUILD_MENU.BTN_WITHDRAW"};

// Only a guild with is_public at 0 reaches the name dialog, whose typed name goes straight to
// guildInvite.
void invite() {
    if (GuildLogic::guild.is_public != 0) return tell("UI_TEXT.POPUP_GUILD_INVITE.PRIVATE_ONLY_INVITE");
    PopupControl::open<PasswordPopup>(L::g("UI_TEXT.POPUP_GUILD_INVITE.ENTER_USER_NAME"),
                                      L::g("UI_TEXT.POPUP_GUILD_INVITE.INVITE_NOTICE"),
                                      L::g("UI_TEXT.POPUP_GUILD_INVITE.INVITE_DO"), "",
                                      L::g("UI_TEXT.POPUP_GUILD_INVITE.BTN_INVITE_DO"), &GuildLogic::guildInvite, true);
}

}  // namespace

GuildManagePopup::GuildManagePopup() : Popup("GuildManagePopup") {
    onTap("btn_break", [this] { depart(DISBAND, &GuildLogic::reqGuildBreak); });
    onTap("btn_sec", [this] { depart(LEAVE, &GuildLogic::reqGuildSec); });
    onTap("btn_send_pass", &invite);
    onTap("btn_modify", [] { PopupControl::open<GuildModifyPopup>(GuildLogic::guild); });
    onTap("btn_close", &GuildManagePopup::closePopup);
    listen(GuildLogic::guild, &GuildManagePopup::redraw);
    redraw();
}

void GuildManagePopup::redraw() {
    const Guild& guild = GuildLogic::guild;
    desc_.setText(guild.descText());
    desc_.gotoTop();
    setText("text_master", guild.master_name);
    setText("text_member", guild.member, "/", guild.max_member);
    setText("text_public", guild.accessText());
    show("icon_private", guild.is_public == 0);
    // create_at counts seconds, and the factor turns it into milliseconds.
    const DateTime::Local day = DateTime::local(guild.create_at * 1000);
    setText("text_create", day.year, ".", TownLogic::TwoDigitInt(day.month), ".", TownLogic::TwoDigitInt(day.day));

    const int grade = GuildLogic::playerGuild.grade;
    // Grades are compared as numbers: STAFF and every value below it may invite and edit.
    const bool manages = grade <= GuildMember::STAFF;
    show("btn_break", grade == GuildMember::MASTER);
    show("btn_sec", grade != GuildMember::MASTER);
    for (const char* part : {"btn_send_pass", "btn_modify"}) show(part, manages);
    for (const char* part : {"mc_invite_disable", "mc_modify"}) show(part, !manages);
}

// Taking the request as a plain function lets both buttons share this code. The request runs only
// after the code is confirmed.
void GuildManagePopup::depart(const CodeConfirmation& confirmation, void (*request)()) {
    confirmation.open(GuildLogic::guild.name, owned([this, request] {
                          request();
                          closePopup();
                      }));
}

}  // namespace gorvane
