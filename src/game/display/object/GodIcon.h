#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The badge of a god: 1 Zeus, 2 Poseidon, 3 Hades.
class GodIcon : public Clip {
public:
    GodIcon() : Clip("GodIcon") {}

    void setData(int value) { gotoAndStop(value); }
};

}  // namespace gorvane
