#pragma once

#include "platform/render/Drawing.h"
#include "platform/render/Path.h"

namespace gorvane {

struct ShapeStyle {
    Paint fill;
    Paint stroke;
    double line = 2;
    /// Puts the stroke under the fill, so that it shows only outside.
    bool stroke_behind = false;
};

/// A filled and stroked outline.
class ShapeDrawing : public Drawing {
public:
    ShapeDrawing(Path path, ShapeStyle style);

    void paint(Canvas& canvas) const override;
    bool quickToPaint() const override { return true; }
    bool paintsOnAnyThread() const override { return true; }
    const Color* solidColor() const override;

private:
    Path path_;
    ShapeStyle style_;
};

}  // namespace gorvane
