#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One day of the login calendar, with its reward and its place on the grid.
class Attendance : public Bean {
public:
    void setData(const Xml& element) override;

    int year = declareNode("year", &year);
    int month = declareNode("month", &month);
    int day = declareNode("day", &day);
    /// One token of a reward code string.
    std::string reward = declareNode("reward", &reward);

    /// The translation by which the day's cell is drawn into the calendar.
    int x = 0;
    int y = 0;
};

}  // namespace gorvane
