#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The choice of a guild mate's hero for the coming battle.
class SupportPopup : public Popup {
public:
    SupportPopup();
};

}  // namespace gorvane
