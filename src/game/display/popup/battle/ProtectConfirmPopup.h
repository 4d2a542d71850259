#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells how much longer the player cannot be attacked.
class ProtectConfirmPopup : public Popup {
public:
    ProtectConfirmPopup();
};

}  // namespace gorvane
