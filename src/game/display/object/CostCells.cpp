/*
 * Shows an upgrade's price as icon and label pairs packed from the left. setData blanks every pair
 * first and then lets addCell fill the next free one, so a cost of zero leaves no gap. The count
 * kept in used_ is what centerOn works from, so setData has to run before it.
 */
#include "game/display/object/CostCells.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"

namespace gorvane {
namespace {

const ClipClass<CostCells> COST_CELLS("CostCells");

constexpr int CELLS = 4;
enum Icon { GOLD = 1, MANA, TIME, MEDAL };

}  // namespace

void CostCells::setData(const BuildBase& model, Color color, Color lacking_color) {
    used_ = 0;
    for (int n = 1; n <= CELLS; ++n) {
        hide(cat("cost", n));
        setText(cat("text", n), "");
    }
    if (model.next_level == BuildBase::NO_UPGRADE) return;

    const auto add_cost = [&](Icon icon, int cost, int held) {
        if (cost > 0) addCell(icon, Numeric::commaInt(cost), held < cost ? lacking_color : color);
    };
    add_cost(GOLD, model.next_gold, GameData::player.gold);
    add_cost(MANA, model.next_mana, GameData::player.mana);
    add_cost(MEDAL, model.next_medal, GameData::player.medal);
    addCell(TIME, clockText(model.getNextTime()), color);
}

void CostCells::addCell(int icon, const std::string& label, Color color) {
    ++used_;
    show(cat("cost", used_));
    setFrame(cat("cost", used_), icon);
    setText(cat("text", used_), label);
    text(cat("text", used_)).setColor(color);
}

void CostCells::centerOn(double middle) {
    // Takes each cell as a quarter of the clip's width: with 2 cells in use and a width of 200,
    // the left edge goes 50 before the middle.
    x = middle - width() * used_ / CELLS / 2;
}

}  // namespace gorvane
