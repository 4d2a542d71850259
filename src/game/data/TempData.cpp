#include "game/data/TempData.h"

#include "platform/display/Geometry.h"

namespace gorvane {

std::optional<Point> TempData::trade_effect_point;

}  // namespace gorvane
