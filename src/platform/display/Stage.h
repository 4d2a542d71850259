#pragma once

#include "platform/display/Container.h"

namespace gorvane {

class InputField;

/// The root of the display tree, the finger on it and the keyboard focus.
class Stage {
public:
    static constexpr double WIDTH = 720;
    static constexpr double HEIGHT = 1280;

    static Container& root();

    /// Every touch, wherever it lands and whoever stops its bubbling; fired after the objects have had it.
    static inline TouchSignal touch_down;
    static inline TouchSignal touch_move;
    static inline TouchSignal touch_up;

    /// The finger that is down has begun a drag: lifting it is no tap.
    static void cancelTap();

    /// The field that takes typed text, if any.
    static InputField* focus();
    static void setFocus(InputField* field);

    // For whoever runs the application:

    /// Whether anyone can see the stage. While nobody can, its clips stand still and keep time: once seen again, each
    /// moves on by all the frames that passed.
    static void setSeen(bool seen);

    // Each of these is one event:
    static void press(Point point);
    static void move(Point point);
    static void release(Point point);
};

}  // namespace gorvane
