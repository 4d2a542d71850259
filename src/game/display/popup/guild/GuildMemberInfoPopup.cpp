/*
 * Shows one guild member and offers the actions that the viewer's grade permits. Each action asks
 * for confirmation and then sends only the member's id. The popup shares ownership of the member
 * and listens to it, so a new grade redraws the card, updates the buttons and reports a promotion
 * or demotion.
 */
#include "game/display/popup/guild/GuildMemberInfoPopup.h"

#include "game/data/define/God.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/popup/guild/CodeConfirmation.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {
namespace {

constexpr int HOUR = 3600, DAY = 24 * HOUR, MONTH = 30 * DAY;

constexpr CodeConfirmation HAND_OVER{"UI_TEXT.POPUP_GUILD_AUTH.PASSWORD", "UI_TEXT.POPUP_GUILD_AUTH.AUTH_NOTICE",
                                     "UI_TEXT.POPUP_GUILD_AUTH.AUTH_DO", "UI_TEXT.POPUP_GUILD_AUTH.BTN_AUTH_DO"};

// Integer division drops the remainder: 7300 seconds gives 2 hours, and 90000 gives 1 day. Under
// an hour, and from 30 days up, the text gets no number.
std::string lastLoginText(int seconds) {
    if (seconds < HOUR) return L::g("UI_TEXT.POPUP_GUILD_MEMBER.LAST_LOGIN_MIN");
    if (seconds < DAY) return L::g("UI_TEXT.POPUP_GUILD_MEMBER.LAST_LOGIN_HOUR", seconds / HOUR);
    if (seconds < MONTH) return L::g("UI_TEXT.POPUP_GUILD_MEMBER.LAST_LOGIN_DAY", seconds / DAY);
    return L::g("UI_TEXT.POPUP_GUILD_MEMBER.LAST_LOGIN_MONTH");
}

}  // namespace

GuildMemberInfoPopup::GuildMemberInfoPopup(std::shared_ptr<GuildMember> shown_member)
    : Popup("GuildMemberInfoPopup"), member(std::move(shown_member)) {
    const int id = member->player_id;
    onTap("btn_auth", [this, id] { HAND_OVER.open(member->player_name, [id] { GuildLogic::guildAuth(id); }); });
    onTap("btn_upgrade",
          [this, id] { askAbout("UI_TEXT.POPUP_GUILD_AUTH.UPGRADE_DO", [id] { GuildLogic::guildUpgrade(id); }); });
    onTap("btn_downgrade",
          [this, id] { askAbout("UI_TEXT.POPUP_GUILD_AUTH.DEGRADE_DO", [id] { GuildLogic::guildDowngrade(id); }); });
    onTap("btn_sec", [this, id] {
        // Of the four member actions only this one closes the popup, so its callback needs the
        // popup itself and goes through owned. The others capture just the id.
        askAbout("UI_TEXT.POPUP_GUILD_MEMBER.EXILE_DO", owned([this, id] {
                     GuildLogic::guildExile(id);
                     closePopup();
                 }));
    });
    onTap("btn_close", &GuildMemberInfoPopup::closePopup);
    listen(*member, &GuildMemberInfoPopup::redraw);
    redraw();
}

void GuildMemberInfoPopup::redraw() {
    gotoAndStop(member->isPlayer() ? 2 : 1);
    // The player's own card uses frame 2 and skips the rights, so nobody is offered actions on
    // themselves.
    if (!member->isPlayer()) showRights();
    setText("text_msg", lastLoginText(member->getLoginLast()));
    setHtml("text_name", "Lv ", member->player_level, " <font color='#feec58'>[",
            escapeHtml(GuildLogic::guild.shortcut), "]</font> ", escapeHtml(member->player_name));
    setText("text_territory", Numeric::commaInt(member->player_territory));
    setText("text_rank", Numeric::commaInt(member->player_rank));
    show("mc_god", God::exists(member->player_god));
    setFrame("mc_god", member->player_god);
    child<HeroPort>("mc_hero").setData(member->player_image, 0, HeroPort::LARGE, member->player_image_grade);
    reportNewGrade();
}

void GuildMemberInfoPopup::showRights() {
    const int viewer = GuildLogic::playerGuild.grade;
    const bool master = viewer == GuildMember::MASTER;
    const bool of_staff = member->grade == GuildMember::STAFF;
    // Staff outrank neither the master nor other staff. A staff viewer can therefore promote or
    // exile a plain member, but gets no action on a fellow staff member.
    const bool outranks = master || (viewer == GuildMember::STAFF && !of_staff && member->grade != GuildMember::MASTER);
    offer("auth", master);
    offer("upgrade", outranks && !of_staff);
    offer("downgrade", master && of_staff);
    offer("sec", outranks);
}

// Exactly one of the pair is visible: the button, or the mc_ part of the same name.
void GuildMemberInfoPopup::offer(std::string_view action, bool offered) {
    show(cat("btn_", action), offered);
    show(cat("mc_", action), !offered);
}

void GuildMemberInfoPopup::reportNewGrade() {
    // The exchange stores the new grade and returns the old one, so a change is reported once and
    // later redraws stay silent. The first drawing gets 0 as the old grade and reports nothing.
    const int before = std::exchange(grade, member->grade);
    if (before <= 0 || before == grade || (grade != GuildMember::STAFF && grade != GuildMember::MEMBER)) return;
    const char* key =
        grade == GuildMember::STAFF ? "UI_TEXT.POPUP_GUILD_AUTH.UPGRADE_DONE" : "UI_TEXT.POPUP_GUILD_AUTH.DEGRADE_DONE";
    showMessage(L::g(key, escapeHtml(member->player_name)), {}, TextKind::html);
}

void GuildMemberInfoPopup::askAbout(std::string_view key, Callback<> ok) const {
    ask(L::g(key, escapeHtml(member->player_name)), std::move(ok), TextKind::html);
}

}  // namespace gorvane
