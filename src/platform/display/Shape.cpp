/*
 * Shows a drawing, and for a box builds it from an area and a style, anew whenever the size
 * changes. Assigning the tracked `drawing` is what reports the change.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace gorvane {

void Shape::collectContent(Scene& scene, const Placement& placement) const {
    addToScene(scene, drawing, placement, partKey());
}

Box::Box(double width, double height, ShapeStyle style, double radius, DrawingPtr ready_made)
    : Shape(std::move(ready_made)), area_{0, 0, width, height}, style_(std::move(style)), radius_(radius) {
    // A ready-made drawing is kept until a resize changes the area, then replaced by one built
    // from the style.
    if (!drawing) redraw();
}

void Box::resize(double width, double height) {
    const Rect area{0, 0, std::max(0.0, width), std::max(0.0, height)};
    if (area == area_) return;
    area_ = area;
    redraw();
    // Without a fill or a stroke no drawing changed, but its bounds did, which a mask cuts by.
    if (!drawing) lookChanged(*this);
}

void Box::redraw() {
    // A line of 4 on a 100 by 50 box insets the outline by 2, to 96 by 46, and a radius of 10
    // becomes 8.
    const double inset = style_.stroke.stops.empty() ? 0 : style_.line / 2;
    const Rect outline = area_.grown(-inset);
    const bool blank = outline.empty() || (style_.fill.stops.empty() && style_.stroke.stops.empty());
    drawing = blank ? nullptr : std::make_shared<ShapeDrawing>(Path::rectangle(outline, radius_ - inset), style_);
}

}  // namespace gorvane
