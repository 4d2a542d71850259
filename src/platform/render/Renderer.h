#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/Drawing.h"

namespace gorvane {

class DisplayObject;

/// Keeps a picture of the stage at one scale. Each `render` compares the tree with what it drew last and redraws only
/// what differs, so display objects need not report which of them changed; until `LookChanges` counts a change, it
/// draws nothing and leaves the tree unwalked.
class Renderer {
public:
    /// Memory outside the renderer to keep its picture in, as its own would be kept: premultiplied ARGB in 32-bit
    /// words, each row `stride` bytes after the one above, with room for the picture at that scale (see `onDevice`).
    /// The picture there is taken to start transparent, all zeros, as its own does.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int stride = 0;
    };

    explicit Renderer(double scale);
    /// Keeps its picture in the target's memory, which must outlive it; without pixels, in memory of its own.
    Renderer(double scale, Target target);
    ~Renderer();

    /// Gives the rectangles of the picture that changed, until the next picture.
    const std::vector<Rect>& render(const DisplayObject& root);
    /// With a report, each renderer walks the tree even when nothing changed how it looks, and reports it when the
    /// picture changed all the same: what the tests run with, to find a change that was not counted.
    static void checkUntracked(std::function<void(const std::string&)> report);

    /// Where the stage stands on a picture of that scale.
    static Placement onDevice(double scale);
    /// The scales of the pictures that are kept now, each once: this thread's list, good until a renderer comes or
    /// goes.
    static const std::vector<double>& scalesInUse();
    /// Whether a drawing placed in either way comes out as the same pixels at that scale, once its size has stopped
    /// changing: a raster or a plain rectangle is put on whole pixels, so that a move of less than one may show
    /// nothing.
    static bool samePixels(const SceneItem& one, const SceneItem& other, double scale);

    /// Whether each picture of that scale, as last drawn, hides those items (found by their keys) beneath something
    /// opaque above them, so that nothing they would show there can be seen; false if no picture of that scale is
    /// kept. The next picture that changes where they stand asks for a frame, in which this is asked again.
    static bool hiddenBeneath(double scale, std::span<const SceneItem> items);
    /// Changes whenever a renderer is made or goes, or draws, or is told to draw everything: until then,
    /// `hiddenBeneath` answers as it did.
    static std::uint64_t pictures();

    /// Makes the next `render` draw everything.
    void invalidate();

    /// How many layers its pictures have been drawn from: items, plain rectangles, and what was kept beneath a part.
    std::uint64_t layersDrawn() const;

    int width() const;
    int height() const;
    /// The picture, row after row. Where it is kept in memory whose rows are longer, a copy, which lasts until this is
    /// next asked for.
    std::span<const std::uint32_t> pixels() const;
    std::string png() const;

    struct State;

private:
    std::unique_ptr<State> state_;
    mutable std::vector<std::uint32_t> copied_;
};

}  // namespace gorvane
