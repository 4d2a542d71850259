#pragma once

#include <string>
#include <string_view>

namespace gorvane {

class Clip;

/// Draws reward code strings into rows of `QuestReward` slots, which are named `prefix` and a number from 1.
class DungeonLogic {
public:
    /// A hero's portrait, pooled under `pool_prefix` and the slot's number, stands in for its slot.
    static void view_reward(Clip& container, std::string_view prefix, std::string_view pool_prefix,
                            std::string_view code, int slot_count, bool gray = false, bool show_amounts = true);
    static void hide_reward(Clip& container, std::string_view prefix, int slot_count);
};

}  // namespace gorvane
