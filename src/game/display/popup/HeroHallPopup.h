#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells how much the hall adds to the attack of every hero.
class HeroHallPopup : public Popup {
public:
    HeroHallPopup();
};

}  // namespace gorvane
