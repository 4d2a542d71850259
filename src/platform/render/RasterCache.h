#pragma once

#include <list>
#include <unordered_map>
#include <utility>

#include "platform/render/Canvas.h"

namespace gorvane {

/// A drawing's pixels at one size on the device.
struct Raster {
    std::unique_ptr<Canvas> canvas;
    /// What the pixels cover, from the drawing's origin.
    Rect area;
    /// A part of the area that hides everything beneath it; often empty.
    Rect opaque;
};

/// Keeps the most recently used rasters, up to a number of bytes.
class RasterCache {
public:
    explicit RasterCache(std::size_t capacity) : capacity_(capacity) {}

    const Raster* find(const SceneItem& item, const Matrix& linear);
    const Raster& get(const SceneItem& item, const Matrix& linear);

    /// Drops the oldest rasters. Until then, every raster handed out stays valid.
    void trim();

private:
    using Entries = std::list<std::pair<std::uint64_t, Raster>>;

    std::size_t capacity_;
    std::size_t size_ = 0;
    Entries newest_first_;
    std::unordered_map<std::uint64_t, Entries::iterator> by_key_;
};

}  // namespace gorvane
