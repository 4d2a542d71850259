/*
 * Draws a tinted picture of a source object once and keeps it as this bitmap's data until the kind
 * changes or it is reset. The drawing offset and the object's own position are opposites, so the
 * copy covers the source.
 */
#include "quernkit/display/FilteredObject.h"

#include <cmath>
#include <memory>

namespace gorvane {
namespace {

// clang-format off
constexpr ColorMatrix GRAY = {0.3, 0.3, 0.3, 0,   0,
                              0.3, 0.3, 0.3, 0,   0,
                              0.3, 0.3, 0.3, 0,   0,
                              0,   0,   0,   0.8, 0};
constexpr ColorMatrix WHITE = {1, 0, 0, 0.5, 0,
                               0, 1, 0, 0.5, 0,
                               0, 0, 1, 0.5, 0,
                               0, 0, 0, 1,   0};
// clang-format on

}  // namespace

FilteredObject::FilteredObject(double left, double top) : offset_{-left, -top} {
    moveTo(left, top);
}

void FilteredObject::setGrayscale(const DisplayObject& source) {
    copy(source, State::gray, GRAY);
}

void FilteredObject::setWhite(const DisplayObject& source) {
    copy(source, State::white, WHITE);
}

void FilteredObject::reset() {
    state_ = State::none;
    data = nullptr;
}

// Mirrors only once, since a negative scale returns early. With `x` at -20 and a width of 50, the
// span -20 to 30 becomes -30 to 20.
void FilteredObject::turnScaleX() {
    if (scale_x < 0) return;
    scale_x = -1;
    x = -x;
}

void FilteredObject::copy(const DisplayObject& source, State state, const ColorMatrix& filter) {
    // A source that has changed since is not drawn again for the same kind; call `reset` first.
    if (state_ == state) return;
    // At the size that the source is shown at, but unmirrored: the copy is mirrored by itself.
    const Matrix placed{std::abs(source.scale_x), 0, 0, std::abs(source.scale_y), offset_.x, offset_.y};
    const Rect covered = placed.apply(source.bounds()).roundedOut();
    // The picture starts at 0, 0, so what lies left of or above the chosen corner is cut off.
    const auto picture = std::make_shared<BitmapData>(covered.right(), covered.bottom());
    picture->draw(source, placed);
    picture->applyFilter(filter);
    data = picture;
    state_ = state;
}

}  // namespace gorvane
