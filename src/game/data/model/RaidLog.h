#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One player's hit on the world boss.
class RaidLog : public Bean {
public:
    std::string name = declareNode("name", &name, Written::name);
    int point = declareNode("point", &point);
    /// Epoch seconds.
    double time = declareNode("time", &time);
};

}  // namespace gorvane
