#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Sells raid points.
class RaidBuyPopup : public Popup {
public:
    RaidBuyPopup();
};

}  // namespace gorvane
