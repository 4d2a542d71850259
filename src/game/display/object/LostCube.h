#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// What a failed evolution or fusion has used up, drained of its colour.
class LostCube : public Clip {
public:
    LostCube() : Clip("LostCube") {}

    /// By the grade of the hero.
    void setData(int grade);
};

}  // namespace gorvane
