/*
 * Records drawings as scene items and replays them wherever a bitmap is shown; pixels are made
 * here only when encoding. Drawing appends to the items, a filter folds them into one, and a node
 * that shows the data places each of them anew in its own scene.
 */
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Canvas.h"
#include "platform/render/CompositeDrawing.h"

namespace gorvane {

std::shared_ptr<BitmapData> BitmapData::decode(std::string_view bytes) {
    return of(Picture::decode(bytes));
}

std::shared_ptr<BitmapData> BitmapData::of(const DrawingPtr& picture) {
    if (!picture) return nullptr;
    auto data = std::make_shared<BitmapData>(picture->bounds().w, picture->bounds().h);
    addToScene(data->items_, picture, {.clip = data->area_}, 0);
    return data;
}

std::string BitmapData::encode(ImageFormat format) const {
    return Picture::encode(*Canvas::rasterise(CompositeDrawing(items_), {}, area_.roundedOut()), format);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    // The source's clip is in its own coordinates, so it is mapped first. In an area 100 wide, a
    // clip 40 wide moved right by 80 keeps 20.
    const Rect clip = source.clip_rect ? area_.intersected(matrix.apply(*source.clip_rect)) : area_;
    source.collectContent(items_, {.matrix = matrix, .clip = clip});
    LookChanges::changed();
}

void BitmapData::applyFilter(const ColorMatrix& filter) {
    // Wraps all items so far in one drawing, so that what is drawn later stays unfiltered.
    const auto filtered = std::make_shared<CompositeDrawing>(std::exchange(items_, {}), filter);
    addToScene(items_, filtered, {.clip = area_}, 0);
    LookChanges::changed();
}

void Bitmap::collectContent(Scene& scene, const Placement& placement) const {
    if (!data) return;
    std::uint64_t part = 0;
    for (const SceneItem& item : data->items_) {
        // Alphas multiply, so 0.5 within 0.5 shows at 0.25; an item's own tone wins over the
        // node's.
        const Placement placed{placement.matrix * item.matrix, placement.alpha * item.alpha,
                               placement.clip.intersected(placement.matrix.apply(item.clip)),
                               item.tone != nullptr ? item.tone : placement.tone};
        addToScene(scene, item.drawing, placed, partKey(part++));
    }
}

}  // namespace gorvane
