#pragma once

#include <memory>

#include "platform/tween/Tween.h"

namespace gorvane {

/// A decaying swing that is added to whatever else moves the number, and leaves it where it would be without:
/// `Tween::to(port, 10).with(ShakeEffect::of(port.x, 30));`
class ShakeEffect : public TweenProperty {
public:
    static std::unique_ptr<TweenProperty> of(Tracked<double>& property, double strength, double numShakes = 3);

    ShakeEffect(Tracked<double>& property, double strength, double numShakes)
        : property_(property), strength_(strength), shakes_(numShakes) {}

    void apply(double progress) override;

private:
    Tracked<double>& property_;
    double strength_;
    double shakes_;
    double last_offset_ = 0;
};

}  // namespace gorvane
