#pragma once

#include <optional>

#include "platform/clips/Clip.h"

namespace gorvane {

/// Moves the pointer to what the player should touch next.
class TutorialLogic {
public:
    static void setMc(Container& layer);
    static void check(std::string_view kind, std::string_view dir, const Clip& obj);
    static std::optional<Point> pointerTip();
};

}  // namespace gorvane
