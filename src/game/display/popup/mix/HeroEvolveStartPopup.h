#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Tells what an evolution may bring, and asks before sending it.
class HeroEvolveStartPopup : public Popup {
public:
    explicit HeroEvolveStartPopup(const HeroPtr& hero);
};

}  // namespace gorvane
