/*
 * Draws a track with a bar inside it, whose length is worked out from `ratio` at each drawing, so
 * that setting or tweening it is enough.
 */
#include "platform/clips/Gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace gorvane {

Gauge::Gauge(const Look& look, double ratio)
    : ratio(this, ratio),
      track_(look.size.x, look.size.y, look.track, look.size.y / 2),
      bar_(0, 0, {look.fill}, look.size.y / 2),
      full_bar_(track_.bounds().grown(-look.track.line)),
      from_right_(look.from_right) {}

void Gauge::setRatio(double part, double whole) {
    ratio = std::clamp(ratioOf(part, whole), 0.0, 1.0);
}

void Gauge::collectContent(Scene& scene, const Placement& placement) const {
    // `ratio` can be set directly, beyond 0 to 1, so it is limited again here. Rounding up keeps a
    // tiny ratio visible: 0.001 of 100 gives 1.
    const double length = ratio > 0 ? std::ceil(std::min(ratio.get(), 1.0) * full_bar_.w) : 0;
    bar_.resize(length, full_bar_.h);
    bar_.moveTo(from_right_ ? full_bar_.right() - length : full_bar_.x, full_bar_.y);
    track_.collect(scene, placement);
    bar_.collect(scene, placement);
}

}  // namespace gorvane
