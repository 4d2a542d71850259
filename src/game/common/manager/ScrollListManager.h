#pragma once

#include <functional>
#include <optional>

#include "game/common/display/ScrollObject.h"
#include "platform/display/Bitmap.h"

namespace gorvane {

/// A scrolling grid without an object for each row: the screen draws its one row object into a bitmap for every item,
/// and a touch finds its item by arithmetic. Items are known by their index in the screen's own list.
class ScrollListManager : public Lifetime {
public:
    using Draw = std::function<void(int index, BitmapData& bitmap, const Matrix& matrix)>;

    bool disable = false;

    /// Such as `ScrollObject::over(child("list"))`.
    void setScrollData(ScrollObject& scroll_object);
    void setListItemData(double x, double y, double item_w, double item_h, int row_count);
    /// `delay` answers a long press.
    void setCallbackData(Callback<int> click, Callback<int> delay, Draw draw);

    void drawList(int count);
    void clear() { drawList(0); }

    /// The top left corner of an item's cell, on the stage.
    Point getObjectPoint(int index) const;

    ScrollObject* scroll = nullptr;

private:
    Point cellOf(int index) const;
    void press(const TouchEvent& touch);
    void move(const TouchEvent& touch);
    void finish(const Callback<int>& answer);

    double list_x = 0, list_y = 0, list_item_w = 1, list_item_h = 1;
    int list_row_count = 1;
    Callback<int> click_func;
    Callback<int> delay_func;
    Draw draw_func;

    Bitmap* layer_ = nullptr;
    int count_ = 0;
    /// Where the finger came down, for as long as the touch may still be a tap or a long press.
    std::optional<Point> resting_at_;
    Scheduled long_press_;
};

}  // namespace gorvane
