/*
 * Shows a long list with few clips: reset sets the count and the scroll height, and the scrolled
 * signal drives showVisibleRows, which makes, shows and fills the rows in view. Rows stay in the
 * pool for later lists, and filled tells whether one holds current data.
 */
#include "game/common/display/RowList.h"

#include <algorithm>
#include <cmath>

namespace gorvane {

RowListBase::RowListBase(DisplayObject& area, int columns, std::function<ClipPtr()> make)
    : scroll(ScrollObject::over(area)), columns_(columns), make_(std::move(make)) {
    scroll.scrolled.register_({this, &RowListBase::showVisibleRows});
}

void RowListBase::refresh() {
    for (Slot& slot : pool_) slot.filled = false;
    showVisibleRows();
}

void RowListBase::reset(int count, std::function<void(Clip&, int)> fill) {
    count_ = count;
    fill_ = std::move(fill);
    pool_.resize(std::max<std::size_t>(pool_.size(), count));
    for (Slot& slot : pool_) slot.filled = false;
    // The first row is made ahead of the others because its bounds give the cell size used below.
    if (count > 0) rowAt(0);
    const int lines = (count + columns_ - 1) / columns_;
    // At least 1, because ScrollObject measures the content itself when given 0. The resize fires
    // scrolled, and that fills the rows.
    scroll.resize(0, std::max(1.0, lines * cell_.h));
}

Clip& RowListBase::rowAt(int index) {
    ClipPtr& row = pool_[index].row;
    if (row) return *row;
    row = make_();
    if (index == 0) cell_ = row->bounds();
    const int line = index / columns_;
    row->name = cat("row", index + 1);
    row->moveTo(index % columns_ * cell_.w - cell_.x, line * cell_.h - cell_.y);
    scroll.mc.addChild(row);
    return *row;
}

void RowListBase::showVisibleRows() {
    // With 2 columns, cells 50 high, a view of 120 and y at -70, first is 1 * 2 = 2 and end is 4 *
    // 2 = 8, or the count if that is less.
    const int first = std::max(0, toInt(ratioOf(-scroll.mc.y, cell_.h)) * columns_);
    const int end = std::min(count_, toInt(std::ceil(ratioOf(scroll.view_height - scroll.mc.y, cell_.h))) * columns_);
    for (const Slot& slot : pool_) {
        if (slot.row) slot.row->visible = false;
    }
    for (int index = first; index < end; ++index) {
        Clip& row = rowAt(index);
        row.visible = true;
        if (!std::exchange(pool_[index].filled, true)) fill_(row, index);
    }
}

}  // namespace gorvane
