#pragma once

#include "platform/display/Shape.h"

namespace gorvane {

/// A bar that fills its track by `ratio`, which may be set or tweened; it is shown between empty and full.
class Gauge : public DisplayObject {
public:
    struct Look {
        Point size;
        ShapeStyle track;
        Paint fill;
        bool from_right = false;
    };

    Gauge(const Look& look, double ratio);

    Tracked<double> ratio;

    /// A whole of 0 gives an empty bar.
    void setRatio(double part, double whole);

    Rect bounds() const override { return track_.bounds(); }
    void collectContent(Scene& scene, const Placement& placement) const override;

private:
    Box track_;
    mutable Box bar_;
    Rect full_bar_;
    bool from_right_;
};

}  // namespace gorvane
