#pragma once

#include <string>

#include "game/common/display/ScrollObject.h"

namespace gorvane {

/// A growing text that is dragged within an area of a screen once it is taller than that area.
class ScrollText {
public:
    /// Takes the field into a `ScrollObject` that replaces the area.
    ScrollText(DisplayObject& area, TextField& field);

    void setText(std::string text, TextKind kind = TextKind::plain);
    void gotoTop() { scroll_.gotoTop(); }

private:
    ScrollObject& scroll_;
    TextField& field_;
};

}  // namespace gorvane
