#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// An owned hero in any of the town's lists. The list listens for its taps and shows its part "selected".
class HeroListItem : public Clip {
public:
    HeroListItem();

    void setData(const HeroPtr& hero);

    HeroPtr model;
};

}  // namespace gorvane
