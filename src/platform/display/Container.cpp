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
    const long playing = child->playingWithin();
    const long at = static_cast<long>(std::min(index, children_.size()));
    children_.insert(children_.begin() + at, std::move(child));
    children_playing_.insert(children_playing_.begin() + at, playing > 0);
    countPlaying(playing, nullptr);
    lookChanged(*this);
}

void Container::removeChild(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &DisplayPtr::get);
    if (found == children_.end()) return;
    DisplayPtr removed = std::move(*found);
    children_playing_.erase(children_playing_.begin() + (found - children_.begin()));
    children_.erase(found);
    lookChanged(*this);
    removed->parent_ = nullptr;
    countPlaying(-removed->playingWithin(), nullptr);
    Loop::keepAlive(std::move(removed));
}

void Container::countPlaying(long change, const DisplayObject* through) {
    if (change == 0) return;
    for (Container* container = this; container != nullptr; through = container, container = container->parent_) {
        container->playing_below_ += change;
        // The child that it came through is looked for only when that starts or ends a clip playing within it.
        const long now = through != nullptr ? through->playingWithin() : 0;
        if (through == nullptr || (now > 0) == (now - change > 0)) continue;
        const auto found = std::ranges::find(container->children_, through, &DisplayPtr::get);
        if (found != container->children_.end()) {
            container->children_playing_[static_cast<std::size_t>(found - container->children_.begin())] = now > 0;
        }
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

void Container::collectKept(Scene& scene, const Placement& placement, std::uint64_t in_place_since) const {
    if (afresh) return collectContent(scene, placement);
    if (!kept_) kept_ = std::make_unique<Kept>();
    Kept& kept = *kept_;
    const bool in_place = samePlace(kept.placement, placement);
    const std::size_t first = scene.size();
    if (!changed_ && in_place && kept.items) {
        // What it kept is what its last walk of its children found, which goes here again.
        if (kept.collection != 0 && kept.collection == kept.items_walk && scene.collection() != 0) {
            kept.collection = kept.items_walk = scene.collection();
            kept.from = first + kept.items_offset;
        }
        return scene.append(*kept.items);
    }
    kept.in_place_since = in_place_since;
    collectContent(scene, placement);
    kept.in_place_since = 0;
    // What changes or moves in each frame, as a clip that plays, is not worth a copy; what stood still since the
    // last walk, in the same place, is kept from now on.
    if (!changed_ && in_place) {
        kept.items.emplace(scene.itemsFrom(first));
        const bool walked = kept.collection != 0 && kept.collection == scene.collection();
        kept.items_walk = walked ? kept.collection : 0;
        kept.items_offset = kept.from - first;
    } else {
        kept.placement = placement;
        kept.items.reset();
    }
    changed_ = false;
}

void Container::forget(bool own) const {
    if (!kept_) return;
    kept_->items.reset();
    if (own) kept_->noted = MOST_NOTED + 1;
}

void Container::noteChanged(const DisplayObject& child) const {
    if (!kept_ || kept_->noted > MOST_NOTED) return;
    Kept& kept = *kept_;
    const auto noted = kept.changed.begin() + static_cast<long>(kept.noted);
    if (std::find(kept.changed.begin(), noted, &child) != noted) return;
    if (kept.noted < MOST_NOTED) kept.changed[kept.noted] = &child;
    ++kept.noted;
}

void Container::collectContent(Scene& scene, const Placement& placement) const {
    // Into a scene that is not collected over its last collection, there is nothing to leave in place, and where the
    // children's items go there tells nothing of the next collection of one that is.
    if (afresh || scene.collection() == 0) {
        for (const DisplayPtr& child : children_) child->collect(scene, placement);
        return;
    }
    if (!kept_) kept_ = std::make_unique<Kept>();
    Kept& kept = *kept_;
    const std::size_t from = scene.size();
    // Where its last walk of its children went into the last collection of this scene, or into one whose items its
    // parent has left in place since, and they begin where they began then, the items of those that did not change
    // since, in the same place, are still where they went.
    const std::uint64_t since = std::exchange(kept.in_place_since, 0);
    const bool partial = kept.collection != 0 &&
                         (kept.collection == scene.lastCollection() || kept.collection == since) && kept.from == from &&
                         kept.noted <= MOST_NOTED && kept.children.size() == children_.size() &&
                         samePlace(kept.children_placement, placement);
    const auto changed = kept.changed;
    const auto changed_end = changed.begin() + static_cast<long>(partial ? kept.noted : 0);
    // What changes from now on is walked in the next walk, and should this one not end, that walks them all.
    kept.collection = 0;
    kept.noted = 0;
    if (!partial) kept.children.assign(children_.size(), {});
    std::size_t began = from;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        ChildItems& its = kept.children[i];
        const std::size_t ended = from + its.end;
        const DisplayObject* child = children_[i].get();
        const bool in_place = partial && scene.size() == began;
        // A child that comes where it came, unmasked and unchanged, is not even looked at: its items stay.
        const bool same = in_place && !its.masked && std::find(changed.begin(), changed_end, child) == changed_end &&
                          scene.keep(ended);
        if (!same) {
            child->collect(scene, placement, in_place ? its.walked_in : 0);
            its.masked = static_cast<bool>(child->mask_);
            its.walked_in = scene.collection();
        }
        began = ended;
        its.end = static_cast<std::uint32_t>(scene.size() - from);
    }
    kept.from = from;
    kept.children_placement = placement;
    kept.collection = scene.collection();
}

DisplayObject* Container::hitContent(Point local) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(local)) return hit;
    }
    return nullptr;
}

}  // namespace gorvane
