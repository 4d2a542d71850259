#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// A group that takes touches all over its bounds, at least as large as a finger, and shows that it is pressed or
/// disabled. A disabled one swallows its taps.
class Button : public Clip {
public:
    Button(const Blueprint& blueprint, bool enabled) : Clip(blueprint), enabled(this, enabled) {}

    Tracked<bool> enabled;
    Tracked<bool> pressed{this, false};

    void collectContent(Scene& scene, const Placement& placement) const override;
    Placement contentPlacement(const Placement& own) const override;

protected:
    DisplayObject* hitContent(Point local) override;
};

}  // namespace gorvane
