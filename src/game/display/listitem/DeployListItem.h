#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// One of the fortress's four army slots.
class DeployListItem : public Clip {
public:
    DeployListItem();

    void setData(int slot);

    int deploy_idx = 0;
    /// Null in an empty slot.
    HeroPtr hero;

private:
    void setHero();
};

}  // namespace gorvane
