#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Confirms the use of an owned refill or speed-up.
class CashItemUsePopup : public Popup {
public:
    explicit CashItemUsePopup(const CashItemBase& item);
};

}  // namespace gorvane
