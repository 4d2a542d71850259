/*
 * Shows the player's guild, its roster and the trade points with their countdown. Entry just sends
 * a request; the drawing follows when the guild data changes. Ticks of the trade timer rewrite the
 * points line alone, without rebuilding the roster. The two public effect methods use up a gain
 * and a position left in TempData.
 */
#include "game/display/page/bg/GuildPage.h"

#include "game/common/data/ClockText.h"
#include "game/control/EffectControl.h"
#include "game/display/Screen.h"
#include "game/display/effect/NumberEffect.h"
#include "game/display/popup/guild/GuildManagePopup.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {
namespace {

const ClipClass<GuildPage> GUILD_PAGE("GuildPage");

constexpr int HALF_HOUR = 1800;

// Both values are taken out as they are read, so one trade cannot play its effect twice. With no
// position nothing is shown, yet the gain is still cleared and cannot turn up in a later effect.
void playTradeEffect(std::string_view kind) {
    const int gain = std::exchange(TempData::guild_trade_reward, 0);
    if (const auto point = std::exchange(TempData::trade_effect_point, std::nullopt)) {
        EffectControl::playClipWithPoint(std::make_shared<NumberEffect>(cat(gain), kind), *point);
    }
}

}  // namespace

GuildPage::GuildPage() : Page("GuildPage") {
    listenOnStage(GuildLogic::guild, &GuildPage::redraw);
    listenOnStage(GuildLogic::playerGuild.tp_update_remain,
                  [this] { showTradePoints(GuildLogic::playerGuild.tp_update_remain.count); });
    onTap("btn_menu", [] { PopupControl::open<GuildManagePopup>(); });
}

void GuildPage::pageIn() {
    GuildLogic::requestGuild();
}

void GuildPage::playReqEffect() {
    playTradeEffect("req");
}

void GuildPage::playAckEffect() {
    playTradeEffect("ack");
}

void GuildPage::redraw() {
    const Guild& guild = GuildLogic::guild;
    // Name and tag are put into markup, so they are escaped; a "<" in a guild's name would
    // otherwise be read as a tag.
    setHtml("text_name", "<font color='#e5d451'>[", escapeHtml(guild.shortcut), "]</font> ", escapeHtml(guild.name));
    setText("text_territory", L::g("UI_TEXT.PAGE_GUILD.TOTAL_CONTRIBUTE"), " : ---");
    const int seconds_left = GuildLogic::playerGuild.tp_update_remain.count;
    showTradePoints(seconds_left < HALF_HOUR ? seconds_left : seconds_left % 60);
    rows_.show(GuildLogic::roster(), &GuildMemberListItem::setData);
}

void GuildPage::showTradePoints(int seconds_left) {
    const int points = GuildLogic::playerGuild.trade_point;
    const int most = GuildLogic::playerGuild.trade_point_max;
    // With full points there is nothing to wait for, so the time is fixed at 00:00 whatever the
    // timer says.
    if (points == most) return setText("text_trade", points, "/", most, " (00:00)");
    setHtml("text_trade", "<font color='#e5d451' size='23'>", points, "</font><font size='23'>/", most,
            "</font> <font size='19'>(", minutesText(seconds_left), ")</font>");
}

}  // namespace gorvane
