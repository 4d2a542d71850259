#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Trades cubes of one tier for cubes of the next, as often as it is pressed.
class CubeTradePopup : public Popup {
public:
    static constexpr int TOP_GRADE = 6;

    /// Cubes are named by the hero grade that they serve, here 3 to 5.
    explicit CubeTradePopup(int grade);
};

}  // namespace gorvane
