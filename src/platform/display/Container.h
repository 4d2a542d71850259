#pragma once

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
    /// below it changed since.
    void collectKept(Scene& scene, const Placement& placement) const;
    void forget() const { kept_.reset(); }

    /// Counts clips below it, and below its parents, that began or stopped playing.
    void countPlaying(long change);

    std::vector<DisplayPtr> children_;
    long playing_below_ = 0;
    /// Where its last walk was, and what it found there if nothing had changed since the walk before, in that place.
    struct Kept {
        Placement placement;
        std::optional<Scene::Kept> items;
    };
    mutable std::unique_ptr<Kept> kept_;
};

}  // namespace gorvane
