#pragma once

namespace gorvane {

/// One of the cards that a won PvP battle offers.
struct ResultCardData {
    /// 1 hero, 2 cube, 10 equipment.
    int type = 0;
    int grade = 0;
    int image = 0;
    int order = 0;
    int god_type = 0;
    int level = 0;
};

}  // namespace gorvane
