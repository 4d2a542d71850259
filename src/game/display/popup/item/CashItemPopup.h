#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The items on offer against one kind of shortage.
class CashItemPopup : public Popup {
public:
    static constexpr int BUILD_SPEED_UPS = 1;
    static constexpr int RESEARCH_SPEED_UPS = 2;
    static constexpr int RUNES = 3;
    static constexpr int MINE_REFILLS = 4;
    static constexpr int AP_REFILLS = 5;
    static constexpr int BP_REFILLS = 6;

    explicit CashItemPopup(int kind);
};

}  // namespace gorvane
