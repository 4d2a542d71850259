#pragma once

#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/render/ShapeDrawing.h"

namespace gorvane {

/// A node that shows one drawing and takes touches within its bounds.
class Shape : public DisplayObject {
public:
    explicit Shape(DrawingPtr drawing = nullptr) : drawing(this, std::move(drawing)) {}

    Tracked<DrawingPtr> drawing;

    Rect bounds() const override { return drawing ? drawing->bounds() : Rect{}; }
    void collectContent(Scene& scene, const Placement& placement) const override;
};

/// A rectangle from its origin, which keeps its corners and its line when it is resized. Without a fill or a stroke it
/// only takes touches, or serves as a mask.
class Box : public Shape {
public:
    Box(double width, double height, ShapeStyle style = {}, double radius = 0, DrawingPtr ready_made = nullptr);

    void resize(double width, double height);
    void setWidth(double width) override { resize(width, area_.h); }
    void setHeight(double height) override { resize(area_.w, height); }

    Rect bounds() const override { return area_; }

private:
    void redraw();

    Rect area_;
    ShapeStyle style_;
    double radius_;
};

}  // namespace gorvane
