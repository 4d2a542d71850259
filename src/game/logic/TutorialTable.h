#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace gorvane {

/// Where the pointer stands on each screen, for each kind of tutorial step.
class TutorialTable {
public:
    /// Where the pointer's arrow lies, seen from the spot that it points at.
    enum class Side { above, right, below, left };

    struct Entry {
        /// The class of a page or dialog.
        std::string_view name;
        Point point;
        /// Replaces `point` while the deploy page is shown.
        std::optional<Point> deploy_point = {};
        /// Chosen so that the arrow hides none of the texts around the spot, and stays on the stage.
        Side from = Side::above;
        Side deploy_from = Side::above;
    };

    /// The screens of a type, of which the first that is open decides; none for a type without a pointer.
    static std::vector<Entry> entries(int type);
};

}  // namespace gorvane
