#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/common/display/ScrollObject.h"

namespace gorvane {

/// What `RowList` does whatever the class of its rows.
class RowListBase : public Lifetime {
public:
    ScrollObject& scroll;

    int size() const { return count_; }
    /// Fills the rows again from the same items, after something that they show has changed.
    void refresh();
    void clear() { reset(0, {}); }

protected:
    RowListBase(DisplayObject& area, int columns, std::function<ClipPtr()> make);
    ~RowListBase() = default;

    void reset(int count, std::function<void(Clip&, int)> fill);

private:
    struct Slot {
        ClipPtr row;
        bool filled = false;
    };

    Clip& rowAt(int index);
    void showVisibleRows();

    int columns_;
    int count_ = 0;
    Rect cell_;
    std::function<ClipPtr()> make_;
    std::function<void(Clip&, int)> fill_;
    std::vector<Slot> pool_;
};

/// A scrolling list or grid of live rows, pooled by position. A row is made and filled only when it comes into view, so
/// a list costs the same however long it is; what is selected therefore belongs to the screen, not to its rows. The `w`
/// and `h` of the row's clip, gaps included, are the size of a cell.
///
///     RowList<QuestListItem> rows_{child("list")};
///     rows_.show(quests, &QuestListItem::setData);
template <class Row>
class RowList : public RowListBase {
public:
    explicit RowList(
        DisplayObject& area, int columns = 1,
        std::function<std::shared_ptr<Row>()> make = [] { return std::make_shared<Row>(); })
        : RowListBase(area, columns, std::move(make)) {}

    /// `fill` takes a row and its item, and the item's index if it wants it.
    template <class Item, class Fill>
    void show(std::vector<Item> items, Fill fill) {
        const int count = static_cast<int>(items.size());
        reset(count, [items = std::move(items), fill](Clip& row, int index) {
            if constexpr (std::invocable<Fill, Row&, const Item&>) {
                std::invoke(fill, static_cast<Row&>(row), items[index]);
            } else {
                std::invoke(fill, static_cast<Row&>(row), items[index], index);
            }
        });
    }
};

}  // namespace gorvane
