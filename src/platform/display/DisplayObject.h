#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/display/Tracked.h"
#include "platform/render/Drawing.h"

namespace gorvane {

class Clip;
class Container;
class DisplayObject;

using DisplayPtr = std::shared_ptr<DisplayObject>;

/// A touch on its way from the object under the finger up to the stage.
struct TouchEvent {
    /// On the stage.
    Point point;
    DisplayObject* target = nullptr;
    bool stopped = false;

    void stopPropagation() { stopped = true; }
};

using TouchSignal = Signal<TouchEvent&>;

/// A node of the display tree. Its fields are simply set; the renderer finds what changed, once `LookChanges` says that
/// something did.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    Tracked<double> x{this, 0};
    Tracked<double> y{this, 0};
    Tracked<double> scale_x{this, 1};
    Tracked<double> scale_y{this, 1};
    /// In degrees, clockwise.
    Tracked<double> rotation{this, 0};
    /// A transparent object still takes touches; an invisible one does not.
    Tracked<double> alpha{this, 1};
    Tracked<bool> visible{this, true};
    /// When false, touches pass through it and all its children.
    bool touchable = true;
    /// Only this part of it, in its own coordinates, is drawn and touched.
    Tracked<std::optional<Rect>> clip_rect{this};

    TouchSignal touch_down;
    TouchSignal touch_move;
    TouchSignal touch_up;
    /// The finger came down on it and went up on it.
    TouchSignal tapped;

    void moveTo(double to_x, double to_y);
    void setScale(double scale);

    /// Its size in the parent's coordinates. Setting it scales the object, unless the object can be laid out anew.
    double width() const { return boundsInParent().w; }
    double height() const { return boundsInParent().h; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In its own coordinates.
    virtual Rect bounds() const = 0;
    Rect boundsInParent() const { return matrix().apply(bounds()); }
    Rect boundsOnStage() const { return stageMatrix().apply(bounds()); }

    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point point = {}) const { return stageMatrix().apply(point); }
    Point stageToLocal(Point point) const { return stageMatrix().inverted().apply(point); }

    /// Clips drawing and touches to the bounds of a sibling, which is itself no longer drawn.
    void setMask(DisplayObject& mask);

    Container* parent() const { return parent_; }
    /// Tells it from every other object made in the process.
    std::uint64_t serial() const { return serial_; }
    void removeFromParent();
    void bringToFront();
    bool isInside(const DisplayObject& ancestor) const;

    /// Visible, and part of its clip's current frame.
    bool present() const { return visible && !off_frame_ && !is_mask_; }
    /// On the stage and present, with all its parents.
    bool shown() const;

    /// Appends what it looks like to the scene.
    void collect(Scene& scene, const Placement& parent) const { collect(scene, parent, 0); }
    /// The same without its own position, scale, alpha and visibility.
    virtual void collectContent(Scene& scene, const Placement& placement) const = 0;
    /// Where it stands and what its masks leave of it.
    Placement place(const Placement& parent) const;
    /// Where its content is drawn, from where it stands: the same, unless its look moves or tints what it holds.
    virtual Placement contentPlacement(const Placement& own) const { return own; }

    /// The topmost touchable object under a point in the parent's coordinates.
    DisplayObject* hitTest(Point point);

    /// How many clips play in it, itself included.
    virtual long playingWithin() const { return 0; }

    /// The same object as a container or a clip, if it is one: quicker than a cast in the walks of each frame.
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }

protected:
    virtual DisplayObject* hitContent(Point local);

    /// A scene key for one of the drawings that it shows.
    std::uint64_t partKey(std::uint64_t part = 0) const { return serial_ << 24 | part; }

private:
    friend class Container;
    friend class Clip;
    friend void lookChanged(const DisplayObject& object);

    /// The same, from a parent that tells since which collection of the scene it has left in place, where they went,
    /// the items of its last walk.
    void collect(Scene& scene, const Placement& parent, std::uint64_t in_place_since) const;

    std::uint64_t serial_;
    Container* parent_ = nullptr;
    Tracked<DisplayPtr> mask_{this};
    Tracked<bool> is_mask_{this, false};
    Tracked<bool> off_frame_{this, false};
    /// Whether it, or something below it, changed how it looks since it was last walked; so are all its parents then.
    mutable bool changed_ = true;
};

}  // namespace gorvane
