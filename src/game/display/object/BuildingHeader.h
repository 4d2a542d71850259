#pragma once

#include <string_view>

namespace gorvane {

class Clip;

/// Fills the `building_header` of a building's page.
class BuildingHeader {
public:
    /// The level and the bonus of the building of that key; without such a building, nothing.
    static void show(Clip& page, std::string_view building_key, std::string_view level_prefix = "Lv.");
};

}  // namespace gorvane
