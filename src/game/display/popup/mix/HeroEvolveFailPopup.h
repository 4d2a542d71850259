#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells of an evolution that failed.
class HeroEvolveFailPopup : public Popup {
public:
    explicit HeroEvolveFailPopup(int grade);
};

}  // namespace gorvane
