/*
 * Keeps rasters in a list, the most recently used first, and finds them through a map from key to
 * list entry. `get` sends what `find` misses through `prepare`, which rasterises all that is
 * missing in one batch and adds it to both. Only `trim` removes rasters, so the size may pass the
 * capacity between two trims. Apart from these, `seenBefore` remembers keys that were asked about,
 * whether or not a raster exists for them.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <pixman.h>

#include "platform/base/Numbers.h"
#include "platform/render/Hash.h"

namespace gorvane {
namespace {

std::uint64_t keyOf(const Drawing& drawing, const ColorMatrix* tone, const Matrix& m) {
    // Steps of 1/8192 let matrices that differ only by rounding share a raster: 1.00003 and 1 both
    // give 8192, while 1.0001 gives 8193. The translation is left out of the key, as a raster is
    // kept from its drawing's origin.
    const auto step = [](double value) { return toInt(std::round(value * 8192)); };
    return Hash(drawing.hash(), tone, step(m.a), step(m.b), step(m.c), step(m.d)).value();
}

std::uint64_t keyOf(const SceneItem& item, const Matrix& m) {
    return keyOf(*item.drawing, item.tone, m);
}

std::size_t bytesOf(const Raster& raster) {
    // Added for each raster, so that a great many tiny ones count for more than their few pixels.
    constexpr std::size_t BOOKKEEPING = 2048;
    return raster.canvas->memoryBytes() + BOOKKEEPING;
}

/// Whole pixels inside the exact bounds that are all opaque. From the whole, each side that meets a pixel that is not
/// moves in by one until none does, so that rounded corners and soft edges cost only their width; nothing when what
/// is left has a hole, or when the middle is not opaque.
Rect opaquePartOf(const Raster& raster, const Rect& exact) {
    // Leaves out pixels that the bounds cover only in part, with a thousandth of tolerance: sides
    // at 10.5 and 20.5 become 11.499 and 19.501, then 11 and 20, while sides at 10 and 20 stay.
    const Rect inner = exact.grown(-0.999).roundedOut().intersected(raster.area);
    if (inner.empty()) return {};
    const auto pixels = raster.canvas->pixels();
    const int width = raster.canvas->width;
    const auto opaque = [&](int x, int y) { return pixels[y * width + x] >= 0xFF000000; };
    int left = toInt(inner.x - raster.area.x);
    int top = toInt(inner.y - raster.area.y);
    int right = left + toInt(inner.w);
    int bottom = top + toInt(inner.h);
    if (!opaque((left + right) / 2, (top + bottom) / 2)) return {};
    const auto row = [&](int y, int from, int to) {
        for (int x = from; x < to; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    const auto column = [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    // All four sides are judged on the same rectangle before any moves. In a square of 100 pixels
    // whose top left one alone is clear, both the top and the left move in, which leaves 99 by 99.
    while (left < right && top < bottom) {
        const bool top_opaque = row(top, left, right);
        const bool bottom_opaque = row(bottom - 1, left, right);
        const bool left_opaque = column(left);
        const bool right_opaque = column(right - 1);
        if (top_opaque && bottom_opaque && left_opaque && right_opaque) break;
        top += top_opaque ? 0 : 1;
        bottom -= bottom_opaque ? 0 : 1;
        left += left_opaque ? 0 : 1;
        right -= right_opaque ? 0 : 1;
    }
    if (left >= right || top >= bottom) return {};
    // The loop above ended with an opaque border, so only the inside is left to look at for holes.
    for (int y = top + 1; y < bottom - 1; ++y) {
        if (!row(y, left + 1, right - 1)) return {};
    }
    return {raster.area.x + left, raster.area.y + top, static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

}  // namespace

void PixmanRelease::operator()(pixman_image_t* image) const {
    pixman_image_unref(image);
}

const Raster* RasterCache::find(const SceneItem& item, const Matrix& linear) {
    const auto found = by_key_.find(keyOf(item, linear));
    if (found == by_key_.end()) return nullptr;
    // Splicing moves the entry without copying it, so the iterators in the map and the rasters
    // already handed out stay valid.
    newest_first_.splice(newest_first_.begin(), newest_first_, found->second);
    return &found->second->second;
}

const Raster& RasterCache::get(const SceneItem& item, const Matrix& linear) {
    if (const Raster* cached = find(item, linear)) return *cached;
    const Wanted one{&item, linear};
    prepare(std::span(&one, 1));
    // Found without a check for null, as `prepare` has just kept it under the same key; this holds
    // only while `prepare` drops nothing.
    return *find(item, linear);
}

void RasterCache::prepare(std::span<const Wanted> wanted) {
    struct Missing {
        // Held until the rasterising is done, as the jobs have only bare pointers to the drawings.
        DrawingPtr drawing;
        const ColorMatrix* tone;
        Matrix linear;
        std::uint64_t key;
    };
    std::vector<Missing> missing;
    std::unordered_set<std::uint64_t> keys;
    const auto want = [&](DrawingPtr drawing, const ColorMatrix* tone, const Matrix& linear) {
        const std::uint64_t key = keyOf(*drawing, tone, linear);
        // The map gains the new keys only after the rasterising, so the set is what catches a key
        // wanted twice in one batch.
        if (by_key_.contains(key) || !keys.insert(key).second) return;
        missing.push_back({std::move(drawing), tone, linear, key});
    };
    for (const Wanted& one : wanted) {
        want(one.item->drawing, one.item->tone, one.linear);
        // What is likely to follow it in its place is rasterised now, with the caches warm from it, if not already.
        for (DrawingPtr& next : one.item->drawing->upcoming()) want(std::move(next), one.item->tone, one.linear);
    }
    std::vector<RasterJob> jobs;
    jobs.reserve(missing.size());
    for (const Missing& one : missing) {
        jobs.push_back({one.drawing.get(), one.linear, one.linear.apply(one.drawing->bounds()).roundedOut()});
    }
    Canvas::rasterise(jobs);

    // Jobs and missing drawings pair up by index, so both must keep the same order.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Missing& one = missing[i];
        Raster raster{std::move(jobs[i].canvas), jobs[i].area};
        if (one.tone != nullptr) raster.canvas->filter(*one.tone);
        // Looked for after the tone is applied, so that it is judged on the pixels that will be
        // shown.
        raster.opaque = opaquePartOf(raster, one.linear.apply(one.drawing->bounds()));
        size_ += bytesOf(raster);
        newest_first_.emplace_front(one.key, std::move(raster));
        by_key_[one.key] = newest_first_.begin();
    }
}

bool RasterCache::seenBefore(const SceneItem& item, const Matrix& linear) {
    constexpr std::size_t MOST_SEEN = 1024;
    const std::uint64_t key = keyOf(item, linear);
    // A key asked about again keeps its place in the queue: the 1025th different key pushes out
    // the first to have come in, however often that one was asked about.
    if (seen_.contains(key)) return true;
    seen_.insert(key);
    seen_oldest_first_.push_back(key);
    if (seen_oldest_first_.size() > MOST_SEEN) {
        seen_.erase(seen_oldest_first_.front());
        seen_oldest_first_.pop_front();
    }
    return false;
}

void RasterCache::trim() {
    // Must take off just what `prepare` added for each raster. The size is then 0 once the list is
    // empty, which ends the loop before it could read the back of an empty list. A single raster
    // larger than the capacity is dropped too.
    while (size_ > capacity_) {
        size_ -= bytesOf(newest_first_.back().second);
        // Before the entry goes, as the key is read from it.
        by_key_.erase(newest_first_.back().first);
        newest_first_.pop_back();
    }
}

}  // namespace gorvane
