#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace gorvane {

/// A node with children, bottom to top. A child that is removed lives until the current event ends.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Puts the child on top, taking it from the parent it had.
    void addChild(DisplayPtr child);
    void addChildAt(DisplayPtr child, std::size_t index);
    void removeChild(const DisplayObject& child);
    void removeChildren();

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    const std::vector<DisplayPtr>& children() const { return children_; }
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }
    /// How many clips below it play: the walk of each frame for them passes by what holds none.
    long playingBelow() const { return playing_below_; }
    long playingWithin() const override { return playing_below_; }
    /// Of each child, in the same order, whether a clip plays within it: what plays is found without a look at the
    /// others.
    const std::vector<bool>& childrenPlaying() const { return children_playing_; }

    /// Around the children that are present.
    Rect bounds() const override;
    void collectContent(Scene& scene, const Placement& placement) const override;

    /// While a renderer checks that what containers kept from their last walks is what a walk of the whole tree
    /// would find, each walks past what it kept, and keeps nothing.
    static bool walkingAfresh();
    static void walkAfresh(bool afresh);

protected:
    DisplayObject* hitContent(Point local) override;

private:
    friend class Clip;
    friend class DisplayObject;
    friend void lookChanged(const DisplayObject& object);

    /// Appends what it shows in that place: what it found in its last walk, if it was in the same place and nothing
    /// below it changed since. Its parent tells since which collection of the scene the items of its last walk, if
    /// any, have stayed where they went.
    void collectKept(Scene& scene, const Placement& placement, std::uint64_t in_place_since) const;
    /// Drops what it kept of its last walk, as something below it changed; for a change of its own, or of its
    /// children, also where its children's items went, so that its next walk walks each of them.
    void forget(bool own) const;
    /// Notes a child that changed how it looks, or that something below it did, since its last walk.
    void noteChanged(const DisplayObject& child) const;

    /// Counts clips below it, and below its parents, that began or stopped playing, within the child `through` if
    /// one: without one the change is a child that came or went, whose mark its caller keeps.
    void countPlaying(long change, const DisplayObject* through);

    std::vector<DisplayPtr> children_;
    std::vector<bool> children_playing_;
    long playing_below_ = 0;
    /// Of the children that changed, as many as are noted one by one: past that, all are walked.
    static constexpr std::size_t MOST_NOTED = 8;
    /// Of a child: the collection in which it was last walked, rather than left in place, where its items ended,
    /// after where those of the first began, and whether a mask, which is a sibling, cuts it.
    struct ChildItems {
        std::uint64_t walked_in = 0;
        std::uint32_t end = 0;
        bool masked = false;
    };
    struct Kept {
        /// Where its last walk was, and what it found there if nothing had changed since the walk before, in that
        /// place.
        Placement placement;
        std::optional<Scene::Kept> items;
        /// The collection of the walk of its children that found those items, and how far after them they began.
        std::uint64_t items_walk = 0;
        std::size_t items_offset = 0;
        /// Where the items of each child went in the last walk of its children, a collection of a scene that can
        /// leave them in place (none, 0, while it walks them), and where they began, in that place: of a child that
        /// has not changed since, they are the same again.
        std::uint64_t collection = 0;
        std::size_t from = 0;
        Placement children_placement;
        std::vector<ChildItems> children;
        /// The children that changed since, one by one up to `MOST_NOTED`, and past that all of them.
        std::array<const DisplayObject*, MOST_NOTED> changed{};
        std::size_t noted = 0;
        /// For the walk of its children that comes, what its parent told.
        std::uint64_t in_place_since = 0;
    };
    mutable std::unique_ptr<Kept> kept_;
};

}  // namespace gorvane
