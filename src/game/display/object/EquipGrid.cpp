/*
 * Draws the inventory into a pool of cells that grows as needed and is reused by later draws. draw
 * pads the items with blank ones to fill whole rows, and cellAt makes a missing cell together with
 * its tap handler.
 */
#include "game/display/object/EquipGrid.h"

#include <algorithm>

#include "game/data/Equip.h"
#include "game/display/listitem/EquipListItem.h"
#include "game/display/object/EquipMarks.h"

namespace gorvane {
namespace {

constexpr int LEAST_ROWS = 3;
/// How far a longer grid scrolls beyond its last row.
constexpr int SPACER = 45;

}  // namespace

EquipGrid::EquipGrid(Clip& page, Callback<const EquipPtr&> on_tap)
    : scroll(ScrollObject::over(page.child("list"))), page_(page), on_tap_(std::move(on_tap)) {}

void EquipGrid::draw(const std::vector<EquipPtr>& picks) {
    constexpr int COLUMNS = EquipListItem::COLUMNS;
    std::vector<EquipPtr> items = unwornEquipment();
    // Rounds up to whole rows: 13 items in four columns give 4 rows, so 16 cells, the last 3 of
    // them fillers.
    const int rows = std::max(LEAST_ROWS, (static_cast<int>(items.size()) + COLUMNS - 1) / COLUMNS);
    const int count = rows * COLUMNS;
    items.resize(count, std::make_shared<Equip>());

    // Cells left over from a longer draw stay in the pool and must not show.
    for (EquipListItem* cell : cells_) cell->visible = false;
    for (int position = 1; position <= count; ++position) {
        EquipListItem& cell = cellAt(position);
        cell.setData(items[position - 1], position, rows);
        cell.moveTo(cell.pos_x, cell.pos_y);
        cell.show("mc_selected", std::ranges::count(picks, cell.model) > 0);
        cell.visible = true;
    }
    const EquipListItem& last = cellAt(count);
    scroll.resize(0, last.y + last.height() + (rows > LEAST_ROWS ? SPACER : 0));
    showEquipCount(page_.text("bar_up/text_cur_item"), page_.text("bar_up/text_max_item"));
}

EquipListItem& EquipGrid::cellAt(int position) {
    // Adds one cell at most, so positions have to be asked for in ascending order.
    if (position > std::ssize(cells_)) {
        EquipListItem& cell = scroll.mc.add<EquipListItem>();
        cell.name = cat("cell", position);
        cell.onTap("", [this, &cell] {
            // Holds its own pointer to the item, since the callback may redraw the grid and give
            // the cell another model.
            if (const EquipPtr item = cell.model; !item->name.empty()) on_tap_(item);
        });
        cells_.push_back(&cell);
    }
    return *cells_[position - 1];
}

}  // namespace gorvane
