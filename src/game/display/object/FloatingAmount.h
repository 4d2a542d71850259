#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// A gain that rises and fades.
class FloatingAmount : public Clip {
public:
    FloatingAmount() : Clip("FloatingAmount") {}

    static constexpr int FRAMES = 72;

    /// An amount of six characters starts at that point; the left edge is the same for every length.
    void rise(int amount, Point from);
};

}  // namespace gorvane
