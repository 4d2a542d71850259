/*
 * Joins scene items into one drawing, whose bounds, hash and choice of threads are worked out
 * once, at construction.
 */
#include "platform/render/CompositeDrawing.h"

#include <utility>

#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"

namespace gorvane {

CompositeDrawing::CompositeDrawing(Scene items, const std::optional<ColorMatrix>& filter)
    : items_(std::move(items)), filter_(filter) {
    Hash hash;
    for (const SceneItem& item : items_) {
        bounds_ = bounds_.united(item.matrix.apply(item.drawing->bounds()).intersected(item.clip));
        hash.add(item.drawing->hash(), item.matrix, item.alpha, item.clip, item.tone);
        // A single item tied to its thread ties the whole.
        on_any_thread_ = on_any_thread_ && item.drawing->paintsOnAnyThread();
    }
    for (const double weight : filter.value_or(ColorMatrix{})) hash.add(weight);
    hash_ = hash.value();
}

void CompositeDrawing::paint(Canvas& canvas) const {
    // The copy has no filter, or painting it would come back here without end. The items blend
    // before the filter applies.
    if (filter_) return canvas.paintFiltered(CompositeDrawing(items_), *filter_, 1);
    for (const SceneItem& item : items_) canvas.paint(item);
}

}  // namespace gorvane
