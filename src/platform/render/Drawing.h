#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace gorvane {

struct Canvas;

/// Something to look at that never changes, so that it can be rasterised once for each size it is shown at.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual void paint(Canvas& canvas) const = 0;

    /// True when painting it anew costs less than stretching a raster of it.
    virtual bool quickToPaint() const { return false; }
    /// True when it may be painted on any thread, several times at once, as a large raster is painted in bands.
    virtual bool paintsOnAnyThread() const { return false; }
    /// The colour of a drawing that is nothing but its filled bounds.
    virtual const Color* solidColor() const { return nullptr; }
    virtual std::string_view text() const { return {}; }

    const Rect& bounds() const { return bounds_; }
    /// Equal for drawings that look the same.
    std::uint64_t hash() const { return hash_; }

protected:
    Rect bounds_;
    std::uint64_t hash_ = 0;
};

using DrawingPtr = std::shared_ptr<const Drawing>;

/// Where and how something is shown, with all that its parents add.
struct Placement {
    Matrix matrix;
    double alpha = 1;
    Rect clip = Rect::everything();
    const ColorMatrix* tone = nullptr;
};

/// One drawing in its place. A display tree is flattened into these, bottom to top.
struct SceneItem : Placement {
    DrawingPtr drawing;
    /// The same from frame to frame for the same part of the same object.
    std::uint64_t key = 0;
};

using Scene = std::vector<SceneItem>;

/// Adds the drawing unless its placement hides it.
void addToScene(Scene& scene, const DrawingPtr& drawing, const Placement& placement, std::uint64_t key);

}  // namespace gorvane
