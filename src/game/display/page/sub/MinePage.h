#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The gold and mana mines.
class MinePage : public Page {
public:
    MinePage();

    void playMineEffect();
    void playGatherEffect();
};

}  // namespace gorvane
