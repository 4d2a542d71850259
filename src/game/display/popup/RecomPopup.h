#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The entry of a referrer's name, and the rewards for referrals.
class RecomPopup : public Popup {
public:
    RecomPopup();
};

}  // namespace gorvane
