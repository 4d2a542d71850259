#include "platform/display/Container.h"

#include <algorithm>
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
    LookChanges::changed();
}

void Container::removeChild(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &DisplayPtr::get);
    if (found == children_.end()) return;
    DisplayPtr removed = std::move(*found);
    children_.erase(found);
    LookChanges::changed();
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
