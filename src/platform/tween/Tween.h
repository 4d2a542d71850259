#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Ease.h"

namespace gorvane {

/// Something that a tween drives; derive from it to add a kind of motion.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    virtual void start() {}
    /// With the eased progress, which ends at exactly 1.
    virtual void apply(double progress) = 0;
    /// What it sets: a later tween that claims the same takes over. Null claims nothing.
    virtual const void* claim() const { return nullptr; }
};

/// A motion over display frames, which lapses with its target:
/// `Tween::to(card, 12).y(300).alpha(0).ease(Ease::quartOut).onComplete({this, &Card::done});`
class Tween {
public:
    /// From the values at its start to the given ones.
    static Tween& to(DisplayObject& target, double frames);
    /// From the given values, which are set at once, to the present ones.
    static Tween& from(DisplayObject& target, double frames);
    /// Ends the target's tweens where they are, without their completion.
    static void stop(const DisplayObject& target);

    Tween& x(double value);
    Tween& y(double value);
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value);
    Tween& rotation(double value);
    Tween& alpha(double value);
    Tween& width(double value);
    Tween& height(double value);
    /// Any number that lives as long as the target, such as a gauge's ratio or a count shown by `onUpdate`.
    Tween& field(double& number, double value);
    Tween& field(Tracked<double>& number, double value);
    Tween& with(std::unique_ptr<TweenProperty> property);

    /// The default is `Ease::quadOut`.
    Tween& ease(Easing easing);
    Tween& delay(double frames);
    Tween& onUpdate(Callback<> callback);
    Tween& onComplete(Callback<> callback);

private:
    static Tween& create(DisplayObject& target, double frames, bool backwards);
    static void stepAll();

    Tween& number(const void* claim, std::function<double()> get, std::function<void(double)> set, double value);
    bool alive() const { return !ended_ && !life_.expired(); }
    void begin();
    void step();

    DisplayObject* target_ = nullptr;
    std::weak_ptr<void> life_;
    double first_frame_ = 0;
    double length_ = 0;
    bool backwards_ = false;
    bool begun_ = false;
    bool ended_ = false;
    Easing easing_ = Ease::quadOut;
    std::vector<std::unique_ptr<TweenProperty>> properties_;
    Callback<> on_update_;
    Callback<> on_complete_;
};

}  // namespace gorvane
