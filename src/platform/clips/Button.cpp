#include "platform/clips/Button.h"

#include <algorithm>

namespace gorvane {
namespace {

constexpr double FINGER = 64;
constexpr double PRESSED_DROP = 3;
constexpr ColorMatrix PRESSED{0.82, 0, 0, 0, 0, 0, 0.78, 0, 0, 0, 0, 0, 0.74, 0, 0, 0, 0, 0, 1, 0};
// Every colour is pressed into one narrow band of warm dark grey, so that a pale face with dark letters looks as
// plainly off as a dark face with pale ones, and the label stays legible but dim.
constexpr ColorMatrix DISABLED{0.072, 0.142, 0.026, 0, 52, 0.072, 0.142, 0.026, 0, 46,
                               0.072, 0.142, 0.026, 0, 42, 0,     0,     0,     1, 0};

}  // namespace

void Button::collectContent(Scene& scene, const Placement& placement) const {
    Clip::collectContent(scene, contentPlacement(placement));
}

Placement Button::contentPlacement(const Placement& own) const {
    Placement look = own;
    if (!enabled) {
        look.tone = &DISABLED;
    } else if (pressed) {
        look.tone = &PRESSED;
        look.matrix = look.matrix * Matrix::translation(0, PRESSED_DROP);
    }
    return look;
}

DisplayObject* Button::hitContent(Point local) {
    if (DisplayObject* child = Clip::hitContent(local)) return child;
    const Rect area = bounds();
    const Point size{std::max(area.w, FINGER), std::max(area.h, FINGER)};
    const Rect reach{area.center().x - size.x / 2, area.center().y - size.y / 2, size.x, size.y};
    return !area.empty() && reach.contains(local) ? this : nullptr;
}

}  // namespace gorvane
