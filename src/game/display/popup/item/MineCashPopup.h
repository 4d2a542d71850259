#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Offers to fill the storage of a mine for runes.
class MineCashPopup : public Popup {
public:
    static constexpr int GOLD = 1;
    static constexpr int MANA = 2;

    explicit MineCashPopup(int mode);
};

}  // namespace gorvane
