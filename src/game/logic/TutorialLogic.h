#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Geometry.h"

namespace gorvane {

class Clip;
class Container;

/// Moves the pointer to what the player should touch next, going by the tutorial step and the screens that are open.
class TutorialLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void setMc(Container& layer);

    /// A "page" or a "popup" has come "in" or gone "out".
    static void check(std::string_view kind, std::string_view dir, const Clip& obj);
    /// 0 ends the guidance.
    static void setType(int type);
    /// Shows or hides the pointer as the open screens call for, without moving it.
    static void checkQuest();

    /// The point on the stage that the pointer taps; none while it cannot be seen.
    static std::optional<Point> pointerTip();
};

}  // namespace gorvane
