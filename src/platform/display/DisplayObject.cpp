/*
 * Places a display object within its parent, and draws, masks and hit-tests it from there. A
 * change of look runs `lookChanged`, which marks the object and its parents for the next walk.
 * That walk comes down through `collect`, which combines the parent's placement with the object's
 * own and drops what cannot be seen. `hitTest` takes a point the same way down, by the inverse
 * matrix.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace gorvane {
namespace {

std::atomic<std::uint64_t> next_serial = 1;

}  // namespace

DisplayObject::DisplayObject() : serial_(next_serial++) {}

void DisplayObject::moveTo(double to_x, double to_y) {
    x = to_x;
    y = to_y;
}

void DisplayObject::setScale(double scale) {
    scale_x = scale_y = scale;
}

void DisplayObject::setWidth(double width) {
    // With natural bounds 100 wide and a `scale_x` of -1, a width of 50 gives -0.5: a mirrored
    // object stays mirrored. Empty bounds leave the scale alone, as there is nothing to divide by.
    if (const double natural = bounds().w; natural > 0) scale_x = std::copysign(width / natural, scale_x);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = bounds().h; natural > 0) scale_y = std::copysign(height / natural, scale_y);
}

Matrix DisplayObject::matrix() const {
    if (rotation == 0) return {scale_x, 0, 0, scale_y, x, y};
    const double sin = std::sin(rotation * std::numbers::pi / 180);
    const double cos = std::cos(rotation * std::numbers::pi / 180);
    return {cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y};
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

void DisplayObject::setMask(DisplayObject& mask) {
    // `present()` is false for the mask from here on, so it is neither drawn nor touched, while
    // `mask_` keeps it alive. A shared pointer must already own it, or `shared_from_this` throws.
    mask.is_mask_ = true;
    mask_ = mask.shared_from_this();
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(*this);
}

void DisplayObject::bringToFront() {
    if (parent_ != nullptr) parent_->addChild(shared_from_this());
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isInside(ancestor));
}

bool DisplayObject::shown() const {
    return present() && (parent_ != nullptr ? parent_->shown() : this == &Stage::root());
}

Placement DisplayObject::place(const Placement& parent) const {
    Placement own{parent.matrix * matrix(), parent.alpha * std::min(alpha.get(), 1.0), parent.clip, parent.tone};
    // A mask is a sibling, so its bounds go through the parent's matrix; `clip_rect` is in the
    // object's own coordinates and goes through its own.
    if (mask_) own.clip = own.clip.intersected(parent.matrix.apply(mask_->boundsInParent()));
    if (clip_rect) own.clip = own.clip.intersected(own.matrix.apply(*clip_rect));
    return own;
}

void lookChanged(const DisplayObject& object) {
    LookChanges::changed();
    object.changed_ = true;
    if (const Container* container = object.asContainer()) container->forget(true);
    // Its parents up to the first that changed since it was walked, whose own parents were marked then, each told
    // which of its children the change is in.
    const DisplayObject* child = &object;
    for (const Container* parent = object.parent_; parent != nullptr; child = parent, parent = parent->parent_) {
        // Told before the check below, so that a parent already marked by one child still learns
        // of another.
        parent->noteChanged(*child);
        if (std::exchange(parent->changed_, true)) break;
        parent->forget(false);
    }
}

void DisplayObject::collect(Scene& scene, const Placement& parent, std::uint64_t in_place_since) const {
    // Written as a negation so that an alpha that is not a number is dropped too.
    if (!present() || !(alpha > 0)) return;
    const Placement own = place(parent);
    if (own.clip.empty()) return;
    if (const Container* container = asContainer()) return container->collectKept(scene, own, in_place_since);
    collectContent(scene, own);
    if (!Container::walkingAfresh()) changed_ = false;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // A scale of 0 has no inverse: `inverted()` would give all zeros and take every point to (0,
    // 0), which may lie within the bounds.
    if (!present() || !touchable || !matrix().invertible()) return nullptr;
    if (mask_ && !mask_->boundsInParent().contains(point)) return nullptr;
    const Point local = matrix().inverted().apply(point);
    return clip_rect && !clip_rect->contains(local) ? nullptr : hitContent(local);
}

DisplayObject* DisplayObject::hitContent(Point local) {
    return bounds().contains(local) ? this : nullptr;
}

}  // namespace gorvane
