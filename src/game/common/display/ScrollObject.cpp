/*
 * Moves a content container, mc, under a fixed clip, with a bar that appears during a drag. resize
 * derives the scroll range and the bar from the content's height, press takes a grip, drag moves
 * the content from it and release fades the bar. Moves and resizes fire scrolled, which a list can
 * use to show its rows.
 */
#include "game/common/display/ScrollObject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "game/data/define/ConstValue.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace gorvane {
namespace {

constexpr double GLIDE = seconds(0.3);
constexpr double BAR_WIDTH = 12;
constexpr double BAR_INSET = 7;
constexpr double SHORTEST_BAR = 24;

}  // namespace

ScrollObject& ScrollObject::over(DisplayObject& area, bool no_bar) {
    const auto scroll = std::make_shared<ScrollObject>();
    scroll->init(area.width(), area.height(), no_bar);
    scroll->moveTo(area.x, area.y);
    // The name moves over, so that a lookup by name finds the view instead of the rectangle.
    scroll->name = std::exchange(area.name, "");
    scroll->visible = area.visible;

    const auto& siblings = area.parent()->children();
    area.parent()->addChildAt(scroll, std::ranges::find(siblings, &area, &DisplayPtr::get) - siblings.begin());
    area.removeFromParent();
    return *scroll;
}

void ScrollObject::init(double width, double height, bool no_bar) {
    view_width = width;
    view_height = height;
    // The bar starts 7 inside the right edge and is 12 wide, so the clip reaches 5 past the view.
    clip_rect = Rect{0, 0, width + BAR_WIDTH - BAR_INSET, height};
    bar = &add<Box>(0, 0, ShapeStyle{Color::rgb(0xDDDDDD, 0.8), Color::rgb(0x000000, 0.8), 2}, 3);
    bar->x = width - BAR_INSET;
    bar->alpha = 0;
    bar->visible = !no_bar;
    bar->touchable = false;

    touch_down.register_({this, &ScrollObject::press});
    // Move and release are heard on the stage, so that a drag goes on outside the view.
    Stage::touch_move.register_({this, &ScrollObject::drag});
    Stage::touch_up.register_({this, &ScrollObject::release});
}

void ScrollObject::resize(double extra, double fixed_height) {
    const double content = fixed_height > 0 ? fixed_height : std::floor(mc.bounds().bottom() + extra);
    min_mc_y = view_height - content;
    no_scroll = content <= view_height;
    // A view of 400 on content of 1000 gives a bar of 160 and a ratio of 240 / 600 = 0.4, so at y
    // -600 the bar stands at 240 and ends at the view's bottom.
    bar->resize(BAR_WIDTH, no_scroll ? 0 : std::max(SHORTEST_BAR, view_height * view_height / content));
    bar->alpha = 0;
    bar_ratio_ = no_scroll ? 0 : (view_height - bar->height()) / (content - view_height);
    mc.y = no_scroll ? 0 : std::max(mc.y.get(), min_mc_y);
    scrolled.update();
}

void ScrollObject::gotoTop() {
    is_moved = false;
    gotoPos(0, true);
}

void ScrollObject::gotoPos(double to_y, bool immediate) {
    if (!immediate) {
        Tween::to(mc, GLIDE).y(to_y).onUpdate({&scrolled, &Signal<>::update});
        return;
    }
    // A glide still running would overwrite the new y.
    Tween::stop(mc);
    mc.y = to_y;
    scrolled.update();
}

DisplayObject* ScrollObject::hitContent(Point local) {
    DisplayObject* hit = Container::hitContent(local);
    return hit != nullptr ? hit : this;
}

void ScrollObject::press(const TouchEvent& touch) {
    is_moved = false;
    if (!disable && !no_scroll) grip_ = Grip{touch.point.y, mc.y};
}

void ScrollObject::drag(const TouchEvent& touch) {
    // The content may have shrunk since the press. Without overflow min_mc_y can be above 0, and
    // std::clamp needs its lower bound not to exceed the upper.
    if (!grip_ || no_scroll) return;
    const double distance = std::trunc(touch.point.y - grip_->finger);
    if (!is_moved && std::abs(distance) <= ConstValue::SCROLL_MOVE_LIMIT) return;
    is_moved = true;
    Stage::cancelTap();
    gotoPos(std::clamp(grip_->content + distance, min_mc_y, 0.0), true);
    Tween::stop(*bar);
    bar->alpha = 1;
    bar->y = -mc.y * bar_ratio_;
}

void ScrollObject::release() {
    // The stage also reports touches that began elsewhere; without a grip there is no bar to fade.
    if (std::exchange(grip_, std::nullopt)) Tween::to(*bar, GLIDE).alpha(0).ease(Ease::quartOut);
}

}  // namespace gorvane
