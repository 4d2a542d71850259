#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace gorvane {

/// Something visible that has a name, shows a text or takes taps.
struct Sight {
    DisplayObject* object = nullptr;
    /// The names, or else the classes, of it and its parents, joined by "/".
    std::string path;
    /// What can be seen of it on the stage.
    Rect rect;
    std::string text;
    bool tappable = false;
    /// Its text is too long for its box.
    bool clipped = false;

    /// Everything on the stage, bottom to top; texts drawn into bitmaps included.
    static std::vector<Sight> all();

    /// Whether the path's last segment is its name or class, and the others are among its parents' in that order.
    bool matches(std::string_view wanted) const;

    /// A point at which a finger reaches it, unless it is covered.
    std::optional<Point> reach() const;
};

}  // namespace gorvane
