#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The badge of an equipment grade, 1 to 7.
class EquipGradeIcon : public Clip {
public:
    EquipGradeIcon() : Clip("EquipGradeIcon") {}

    void setData(int value) { gotoAndStop(value); }
};

}  // namespace gorvane
