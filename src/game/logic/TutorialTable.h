#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace gorvane {

/// Where the pointer stands on each screen, for each kind of tutorial step.
class TutorialTable {
public:
    struct Entry {
        /// The class of a page or dialog.
        std::string_view name;
        Point point;
        /// Replaces `point` while the deploy page is shown.
        std::optional<Point> deploy_point = {};
    };

    /// The screens of a type, of which the first that is open decides; none for a type without a pointer.
    static std::vector<Entry> entries(int type);
};

}  // namespace gorvane
