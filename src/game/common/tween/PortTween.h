#pragma once

#include "platform/tween/Ease.h"

namespace gorvane {

/// The lunge of a portrait, frame by frame: it draws back, overshoots and settles.
class PortTween {
public:
    /// For a tween of that many frames. Lengths other than 4 and 6 stay put until their last frame.
    static Easing forward(int frames);
};

}  // namespace gorvane
