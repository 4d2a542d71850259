#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Offers to buy an item that the player lacks, and to use it at once.
class CashItemBuyAndUsePopup : public Popup {
public:
    explicit CashItemBuyAndUsePopup(const CashItemBase& item);
};

}  // namespace gorvane
