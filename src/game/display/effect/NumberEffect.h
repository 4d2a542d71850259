#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// An amount that springs up and fades. The kinds "heal", "ack", "req" and "req_f" have colours of their own.
class NumberEffect : public Clip {
public:
    explicit NumberEffect(const std::string& number, std::string_view kind = "normal");

    /// The point, moved along the stage's width just far enough that the whole number is in sight there throughout.
    Point keptInSight(Point point);
};

}  // namespace gorvane
