#include "platform/display/Container.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/loop/Loop.h"

namespace gorvane {

Container::~Container() {
    for (const DisplayPtr& child : children_) child->parent_ = nullptr;
}

void Container::addChild(DisplayPtr child) {
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(DisplayPtr child, std::size_t index) {
    if (!child || isInside(*child)) throw std::logic_error("A child must exist and must not contain its parent");
    child->removeFromParent();
    child->parent_ = this;
    countPlaying(child->playingWithin());
    children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), std::move(child));
    lookChanged(*this);
}

void Container::removeChild(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &DisplayPtr::get);
    if (found == children_.end()) return;
    DisplayPtr removed = std::move(*found);
    children_.erase(found);
    lookChanged(*this);
    removed->parent_ = nullptr;
    countPlaying(-removed->playingWithin());
    Loop::keepAlive(std::move(removed));
}

void Container::countPlaying(long change) {
    if (change == 0) return;
    for (Container* container = this; container != nullptr; container = container->parent_) {
        container->playing_below_ += change;
    }
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.front());
}

Rect Container::bounds() const {
    Rect all;
    for (const DisplayPtr& child : children_) {
        if (child->present()) all = all.united(child->boundsInParent().intersected(child->place({}).clip));
    }
    return all;
}

namespace {

thread_local bool afresh = false;

bool samePlace(const Placement& one, const Placement& other) {
    return one.matrix == other.matrix && one.alpha == other.alpha && one.clip == other.clip && one.tone == other.tone;
}

}  // namespace

bool Container::walkingAfresh() {
    return afresh;
}

void Container::walkAfresh(bool walk_afresh) {
    afresh = walk_afresh;
}

void Container::collectKept(Scene& scene, const Placement& placement) const {
    if (afresh) return collectContent(scene, placement);
    const bool in_place = kept_ && samePlace(kept_->placement, placement);
    if (!changed_ && in_place && kept_->items) return scene.append(*kept_->items);
    const std::size_t first = scene.size();
    collectContent(scene, placement);
    // What changes or moves in each frame, as a clip that plays, is not worth a copy; what stood still since the
    // last walk, in the same place, is kept from now on.
    if (!changed_ && in_place) {
        kept_->items.emplace(scene.itemsFrom(first));
    } else {
        kept_ = std::make_unique<Kept>(Kept{placement, std::nullopt});
    }
    changed_ = false;
}

void Container::collectContent(Scene& scene, const Placement& placement) const {
    for (const DisplayPtr& child : children_) child->collect(scene, placement);
}

DisplayObject* Container::hitContent(Point local) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(local)) return hit;
    }
    return nullptr;
}

}  // namespace gorvane
