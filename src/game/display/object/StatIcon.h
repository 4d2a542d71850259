#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The badge of an equipment type: 1 weapon, 2 armour, 3 accessory.
class StatIcon : public Clip {
public:
    StatIcon() : Clip("StatIcon") {}

    void setData(int value) { gotoAndStop(value); }
};

}  // namespace gorvane
