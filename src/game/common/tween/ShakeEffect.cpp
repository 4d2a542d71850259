/*
 * Adds a fading sine to a property by applying just the change of offset since the last call.
 */
#include "game/common/tween/ShakeEffect.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace gorvane {

std::unique_ptr<TweenProperty> ShakeEffect::of(Tracked<double>& property, double strength, double numShakes) {
    return std::make_unique<ShakeEffect>(property, strength, numShakes);
}

void ShakeEffect::apply(double progress) {
    // At progress 1 the last factor is 0, so the steps added so far cancel out.
    const double offset = strength_ * std::sin(progress * 2 * std::numbers::pi * shakes_) * (1 - progress);
    property_ += offset - std::exchange(last_offset_, offset);
}

}  // namespace gorvane
