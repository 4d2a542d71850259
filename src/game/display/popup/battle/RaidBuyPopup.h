#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Refills the raid points for medals or for runes.
class RaidBuyPopup : public Popup {
public:
    RaidBuyPopup();

private:
    void buy(int payment);
};

}  // namespace gorvane
