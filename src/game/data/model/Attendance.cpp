#include "game/data/model/Attendance.h"

#include <algorithm>
#include <array>

namespace gorvane {
namespace {

constexpr int GRID_SIZE = 5;
constexpr std::array<int, GRID_SIZE> COLUMN_X = {159, 262, 360, 460, 559};
constexpr std::array<int, GRID_SIZE> ROW_Y = {364, 498, 630, 762, 898};

}  // namespace

void Attendance::setData(const Xml& element) {
    Bean::setData(element);
    const int place = std::max(day, 1) - 1;
    x = COLUMN_X[place % GRID_SIZE];
    // The grid has no sixth row: the last days of a month lie over the fifth.
    y = ROW_Y[std::min(place / GRID_SIZE, GRID_SIZE - 1)];
}

}  // namespace gorvane
