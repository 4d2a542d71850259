/*
 * Shows a gold or mana mine and collects its stock. The stored mode chooses the player's fields
 * through mineOf, which is called afresh for each redraw and each collection, so the numbers are
 * current. setData ties viewInfo to the mine's tick timer, and viewInfo then updates the stock,
 * gauge and remaining time.
 */
#include "game/display/listitem/MineListItem.h"

#include <algorithm>
#include <limits>

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"
#include "game/display/page/sub/MinePage.h"
#include "game/display/popup/item/MineCashPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<MineListItem> MINE_LIST_ITEM("MineListItem");

struct Mine {
    int stock, cap;
    // A reference, so that setData listens to the player's own timer and not to a copy.
    RemainTimer& next_tick;
    double tick_seconds, tick_amount;

    /// An estimate that counts ticks as fractions, and so may run out just before the mine is full.
    int secondsUntilFull() const {
        // With a cap of 100, 10 per tick and 60 seconds a tick, filling takes 600 seconds. A stock
        // of 40 stands for 240, and 45 seconds left on the tick add 15, which leaves 345.
        const double full = ratioOf(cap, tick_amount) * tick_seconds;
        const double done = ratioOf(stock, tick_amount) * tick_seconds + (tick_seconds - next_tick.count);
        // Stock above the cap would give a negative time, so it becomes 0; the upper bound keeps
        // the value within an int.
        return toInt(std::clamp<double>(full - done, 0, std::numeric_limits<int>::max()));
    }
};

Mine mineOf(int mode) {
    Player& player = GameData::player;
    if (mode == MineListItem::GOLD) {
        return {player.tgold, player.max_tgold, player.tgold_update_remain, Value::getV("TimeTgoldUp"),
                GameData::town_effect.tgold_tick_amount};
    }
    // Any mode other than GOLD ends up here, as it does in collectStock.
    return {player.tmana, player.max_tmana, player.tmana_update_remain, Value::getV("TimeTmanaUp"),
            GameData::town_effect.tmana_tick_amount};
}

}  // namespace

MineListItem::MineListItem() : Clip("MineListItem") {
    onTap("btn_get", &MineListItem::collectStock);
    onTap("btn_speed", [this] {
        if (GameData::chk_tutorial()) PopupControl::open<MineCashPopup>(mode_);
    });
}

void MineListItem::setData(int mode) {
    mode_ = mode;
    gotoAndStop(mode);
    setFrame("mc_mine", mode);
    listen(mineOf(mode).next_tick, &MineListItem::viewInfo);
}

void MineListItem::viewInfo() {
    const Mine mine = mineOf(mode_);
    const bool full = mine.stock >= mine.cap;
    setText("text_cur", Numeric::commaInt(mine.stock));
    setText("text_max", Numeric::commaInt(mine.cap));
    setGauge("mask_bar", mine.stock, mine.cap);
    show("mc_ani_light", full);
    show("btn_speed", !full);
    setText("text_remain", clockText(full ? 0 : mine.secondsUntilFull()));
}

void MineListItem::collectStock() {
    const int stock = mineOf(mode_).stock;
    if (stock <= 0) return;
    // The amount is saved before the collect call, so it holds the stock as it was at the tap.
    TempData::mine_collect_value = stock;
    // The mine page may not exist, in which case there is no gauge to hold still.
    if (auto* page = PageControl::getPage<MinePage>("mine")) page->gauge_update = false;
    mode_ == GOLD ? TownLogic::collectGold() : TownLogic::collectMana();
}

}  // namespace gorvane
