/*
 * Fills the bar from a Player and keeps the chat line current through a listener. showPlayer
 * writes the plain texts at once, but hands the stocks to countStocks, which tweens the shown
 * number of each and lets drawStocks write them all on every step. A tooltip opens after the
 * others are closed, and a tap on its panel hides it.
 */
#include "game/display/object/StatusBar.h"

#include <algorithm>

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"
#include "game/logic/ChatLogic.h"

namespace gorvane {
namespace {

constexpr std::string_view TOOLTIPS[] = {"ap", "gold", "mana", "medal"};
constexpr double COUNT_FRAMES = 12;
constexpr double EXP_BAR_WIDTH = 336;

}  // namespace

const ClipClass<StatusBar> STATUS_BAR("StatusBar");

StatusBar::StatusBar()
    : Clip("StatusBar"),
      stocks_{{{"text_gold", &Player::gold}, {"text_mana", &Player::mana}, {"text_medal", &Player::medal}}} {
    for (const std::string_view tip : TOOLTIPS) {
        const std::string panel = cat("mc_", tip, "_press");
        onTap(panel, [this, panel] { hide(panel); });
        onTap(cat("btn_", tip, "_tip"), [this, panel] {
            closeTooltips();
            show(panel);
        });
    }
    listen(ChatLogic::chat_updater, &StatusBar::chatUpdated);
}

void StatusBar::showPlayer(const Player& player) {
    setText("text_name", player.name);
    setText("text_ap", player.ap, "/", player.max_ap);
    countStocks(player);
    setText("text_cash", Numeric::commaInt(player.cash));
    setText("text_level", player.level);
    setText("text_rank", Numeric::commaInt(GameData::player_rank));

    // The bar covers the current level only: between 1000 and 2000 experience, 1500 fills 336 *
    // 500 / 1000 = 168 pixels. A negative width is cut to 0.
    const double level_start = player.prev_exp;
    const double width = ratioOf(EXP_BAR_WIDTH * (player.exp - level_start), player.next_exp - level_start);
    child("mask_bar").setWidth(std::max(0, toInt(width)));
}

void StatusBar::showRefill(int remain) {
    show("mc_ap_time", remain > 0);
    setText("text_time", minutesText(remain));
}

void StatusBar::closeTooltips() {
    for (const std::string_view tip : TOOLTIPS) hide(cat("mc_", tip, "_press"));
}

void StatusBar::countStocks(const Player& player) {
    for (Stock& stock : stocks_) {
        // Each text carries its own count, which leaves the slide of the whole bar alone.
        TextField& label = text(stock.text);
        const int amount = player.*stock.amount;
        // The old count must end first, or it would go on writing to shown beside the new one.
        Tween::stop(label);
        // A count at zero jumps to the amount, so the first fill does not run up from nothing.
        if (toInt(stock.shown) == 0) stock.shown = amount;
        if (stock.shown == amount) continue;
        Tween::to(label, COUNT_FRAMES).field(stock.shown, amount).onUpdate({this, &StatusBar::drawStocks});
    }
    drawStocks();
}

void StatusBar::drawStocks() {
    for (const Stock& stock : stocks_) setText(stock.text, Numeric::commaInt(stock.shown));
}

void StatusBar::chatUpdated() {
    const auto lines = ChatLogic::curr_tab == "guild" ? ChatLogic::getGuildLogList(1) : ChatLogic::getLogList(1);
    setHtml("text_chat", lines.empty() ? "" : lines.front());
}

}  // namespace gorvane
