#pragma once

namespace gorvane {

/// The troops of one of the player's armies at the start of a battle, at its end, and after the shrine's revival.
struct ReviveRecord {
    int unit_image = 0;
    int max_amount = 0;
    int remain_amount = 0;
    int last_amount = 0;
};

}  // namespace gorvane
