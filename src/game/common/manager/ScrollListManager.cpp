/*
 * Draws a grid of items into one bitmap and turns touches back into item indexes. setScrollData
 * has to come first, as drawing and hit-testing go through the scroll object and the layer added
 * there. A press stores its point and starts the long-press timer, and a move that goes too far
 * forgets the point. Release and timer both end in finish, where the first to come takes the
 * point, so a touch gives at most one answer.
 */
#include "game/common/manager/ScrollListManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "game/data/define/ConstValue.h"
#include "platform/display/Stage.h"

namespace gorvane {

void ScrollListManager::setScrollData(ScrollObject& scroll_object) {
    scroll = &scroll_object;
    layer_ = &scroll->mc.add<Bitmap>();
    scroll->mc.touch_down.register_({this, &ScrollListManager::press});
    Stage::touch_move.register_({this, &ScrollListManager::move});
    Stage::touch_up.register_({this, [this] { finish(click_func); }});
}

void ScrollListManager::setListItemData(double x, double y, double item_w, double item_h, int row_count) {
    list_x = x;
    list_y = y;
    list_item_w = item_w;
    list_item_h = item_h;
    list_row_count = row_count;
}

void ScrollListManager::setCallbackData(Callback<int> click, Callback<int> delay, Draw draw) {
    click_func = std::move(click);
    delay_func = std::move(delay);
    draw_func = std::move(draw);
}

void ScrollListManager::drawList(int count) {
    count_ = count;
    // The last item lies in the lowest line, so its bottom edge is the height needed.
    const double height = count > 0 ? cellOf(count - 1).y + list_item_h : 0;
    const auto bitmap = std::make_shared<BitmapData>(scroll->view_width, height);
    for (int index = 0; index < count; ++index) {
        draw_func(index, *bitmap, Matrix::translation(cellOf(index).x, cellOf(index).y));
    }
    layer_->data = bitmap;
    scroll->resize();
}

Point ScrollListManager::getObjectPoint(int index) const {
    return scroll->mc.localToStage(cellOf(index));
}

Point ScrollListManager::cellOf(int index) const {
    const int line = index / list_row_count;
    return {list_x + index % list_row_count * list_item_w, list_y + line * list_item_h};
}

void ScrollListManager::press(const TouchEvent& touch) {
    if (disable) return;
    resting_at_ = touch.point;
    // A timer left over from an earlier tap would otherwise fire during this touch and answer it
    // too early.
    long_press_.cancel();
    long_press_ = Loop::afterMs(ConstValue::DELAY_CLICK_DELAY, {this, [this] { finish(delay_func); }});
}

void ScrollListManager::move(const TouchEvent& touch) {
    if (!resting_at_) return;
    // Adds the horizontal and vertical distances: 3 across and 4 down count as 7, not 5.
    const double distance = std::abs(touch.point.x - resting_at_->x) + std::abs(touch.point.y - resting_at_->y);
    if (distance > ConstValue::DELAY_CLICK_MOVE_LIST) resting_at_.reset();
}

void ScrollListManager::finish(const Callback<int>& answer) {
    const auto finger = std::exchange(resting_at_, std::nullopt);
    if (!finger) return;
    const Point point = scroll->mc.stageToLocal(*finger);
    // Rounding down, not towards zero, gives -1 for a point just left of or above the grid, which
    // the check below rejects.
    const int column = toInt(std::floor((point.x - list_x) / list_item_w));
    const int line = toInt(std::floor((point.y - list_y) / list_item_h));
    const int index = line * list_row_count + column;
    if (column >= 0 && column < list_row_count && line >= 0 && index < count_) answer(index);
}

}  // namespace gorvane
