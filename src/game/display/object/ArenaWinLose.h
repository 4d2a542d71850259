#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// A shield for every loss that a run allows; those already suffered are broken.
class ArenaWinLose : public Clip {
public:
    ArenaWinLose() : Clip("ArenaWinLose") {}

    /// There are rows of 3, 5 and 7; any other limit takes the shortest that holds it.
    void setData(int goal);
    void setGrade(int lose);
};

}  // namespace gorvane
