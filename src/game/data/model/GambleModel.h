#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One offer of the hero summon.
class GambleModel : public Bean {
public:
    /// Paid in runes, unless a ticket or the bonus stands in for them.
    static constexpr int TYPE_TICKET = 1;
    static constexpr int TYPE_RUNE = 2;
    static constexpr int TYPE_MEDAL = 3;

    int id = declareNode("id", &id);
    int idx = declareNode("idx", &idx);
    std::string name = declareNode("name", &name);
    std::string image = declareNode("image", &image);
    int type = declareNode("type", &type);
    int cost = declareNode("cost", &cost);
    int count = declareNode("count", &count);
    int available = declareNode("available", &available);
};

}  // namespace gorvane
