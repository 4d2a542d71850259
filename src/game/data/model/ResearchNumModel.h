#pragma once

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// What one research level costs, and the troops per army that it gives.
class ResearchNumModel : public Bean {
public:
    int level = declareNode("level", &level);
    int amount = declareNode("amount", &amount);
    int time = declareNode("time", &time);
    int mana = declareNode("mana", &mana);
};

}  // namespace gorvane
