#pragma once

#include <cstdint>
#include <span>

#include <cairo.h>

#include "platform/render/Drawing.h"

namespace gorvane {

struct Canvas;

/// A drawing to be rasterised, and then its pixels.
struct RasterJob {
    const Drawing* drawing;
    /// The drawing mapped by this, in pixels that cover the area of the mapped plane.
    Matrix linear;
    Rect area;
    std::unique_ptr<Canvas> canvas;
};

/// Premultiplied ARGB pixels and the means to paint on them. Internal to the platform layer.
struct Canvas {
    /// Starts transparent.
    Canvas(int width, int height);
    /// Paints on an image surface, which it then owns.
    explicit Canvas(cairo_surface_t* adopted);
    /// Paints on pixels that it does not own and that must outlive it, as they are: each row `stride` bytes after the
    /// one above.
    Canvas(int width, int height, std::uint32_t* outside, int stride);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// The drawing mapped by `linear`, in pixels that cover `area` of the mapped plane.
    static std::unique_ptr<Canvas> rasterise(const Drawing& drawing, const Matrix& linear, const Rect& area);
    /// Rasterises several at once. The large ones are split into bands of rows, and what may be painted on any thread
    /// is spread over a few.
    static void rasterise(std::span<RasterJob> jobs);

    void transform(const Matrix& matrix) const;
    Matrix matrix() const;
    void clip(const Rect& rect) const;
    /// The whole pixels that the clip leaves.
    Rect clipArea() const;
    void setPaint(const Paint& paint, const Rect& over, double alpha = 1) const;

    /// Paints with vectors, uncached.
    void paint(const Drawing& drawing, double alpha);
    void paint(const SceneItem& item);
    /// Paints a drawing through a colour matrix, at the resolution of the current transformation. Only what the clip
    /// leaves is rasterised.
    void paintFiltered(const Drawing& drawing, const ColorMatrix& filter, double alpha) const;

    void filter(const ColorMatrix& matrix) const;
    std::span<std::uint32_t> pixels() const;
    /// The memory that its pixels take, with what their mapping rounds them up to.
    std::size_t memoryBytes() const;

    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cr;
    /// What a drawing that is quick to paint multiplies its colours' alpha by.
    double fade = 1;
};

/// Restores the canvas's transformation, clip and paint at the end of a scope.
class SavedState {
public:
    explicit SavedState(const Canvas& canvas) : cr_(canvas.cr) { cairo_save(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(cr_); }

private:
    cairo_t* cr_;
};

}  // namespace gorvane
