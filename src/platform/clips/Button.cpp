#include "platform/clips/Button.h"

#include <algorithm>

namespace gorvane {
namespace {

constexpr double FINGER = 64;
constexpr double PRESSED_DROP = 3;
constexpr ColorMatrix PRESSED{0.82, 0, 0, 0, 0, 0, 0.78, 0, 0, 0, 0, 0, 0.74, 0, 0, 0, 0, 0, 1, 0};
constexpr ColorMatrix DISABLED{0.26, 0.3, 0.1, 0, 14, 0.2, 0.3, 0.1, 0, 10, 0.17, 0.27, 0.1, 0, 8, 0, 0, 0, 1, 0};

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
