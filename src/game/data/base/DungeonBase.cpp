/*
 * Matches taps against a square around the stage, edges included: a stage at x 100 takes 75 to
 * 125.
 */
#include "game/data/base/DungeonBase.h"

#include <cmath>

namespace gorvane {

bool DungeonBase::mouseHit(int map_x, int map_y) const {
    constexpr double REACH = 25;
    return std::abs(double(map_x) - x) <= REACH && std::abs(double(map_y) - y) <= REACH;
}

}  // namespace gorvane
