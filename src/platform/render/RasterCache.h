#pragma once

#include <deque>
#include <list>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/render/Canvas.h"

// pixman's image, as its header names it.
union pixman_image;

namespace gorvane {

/// Lets go of pixman's view of a raster's pixels.
struct PixmanRelease {
    void operator()(::pixman_image* image) const;
};

/// A drawing's pixels at one size on the device.
struct Raster {
    std::unique_ptr<Canvas> canvas;
    /// What the pixels cover, from the drawing's origin.
    Rect area;
    /// A part of the area that hides everything beneath it; often empty.
    Rect opaque;
    /// The pixels as pixman takes them, where it can, made when first put on a picture.
    mutable std::unique_ptr<::pixman_image, PixmanRelease> for_pixman;
    mutable bool for_pixman_made = false;
};

/// Keeps the most recently used rasters, up to a number of bytes.
class RasterCache {
public:
    explicit RasterCache(std::size_t capacity) : capacity_(capacity) {}

    /// A drawing in its place, at the size that its linear part gives.
    struct Wanted {
        const SceneItem* item;
        Matrix linear;
    };

    const Raster* find(const SceneItem& item, const Matrix& linear);
    const Raster& get(const SceneItem& item, const Matrix& linear);
    /// Rasterises at once all that is wanted and not yet kept, over a few threads where it can.
    void prepare(std::span<const Wanted> wanted);

    /// Drops the oldest rasters. Until then, every raster handed out stays valid.
    void trim();

    /// Whether it was asked about at that size before, among the last few hundred sizes asked about: what changes its
    /// size in a loop comes back to the same sizes.
    bool seenBefore(const SceneItem& item, const Matrix& linear);

private:
    using Entries = std::list<std::pair<std::uint64_t, Raster>>;

    std::size_t capacity_;
    std::size_t size_ = 0;
    Entries newest_first_;
    std::unordered_map<std::uint64_t, Entries::iterator> by_key_;
    std::unordered_set<std::uint64_t> seen_;
    std::deque<std::uint64_t> seen_oldest_first_;
};

}  // namespace gorvane
