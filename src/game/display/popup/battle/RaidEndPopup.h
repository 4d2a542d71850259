#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells how the fight against the world boss has ended.
class RaidEndPopup : public Popup {
public:
    enum Kind { BOSS_DEFEATED = 1, BOSS_SURVIVED = 2 };

    explicit RaidEndPopup(int kind);
};

}  // namespace gorvane
