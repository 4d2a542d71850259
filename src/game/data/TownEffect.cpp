/*
 * Scales base durations by the town's build or research speed; both methods share one helper.
 */
#include "game/data/TownEffect.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace gorvane {
namespace {

// A speed of 0 or not-a-number leaves the time unscaled, which also avoids a division by zero. 100
// seconds at speed 1.25 give 80.
int atSpeed(int seconds, double speed) {
    return speed == 0 || std::isnan(speed) ? seconds : toInt(seconds / speed);
}

}  // namespace

int TownEffect::buildTime(int base_seconds) const {
    return atSpeed(base_seconds, build_speed);
}

int TownEffect::researchTime(int base_seconds) const {
    return atSpeed(base_seconds, research_speed);
}

}  // namespace gorvane
