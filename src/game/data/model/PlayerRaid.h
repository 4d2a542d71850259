#pragma once

#include "game/common/data/RemainTimer.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// The player's stamina, score, coins and cooldown in the world-boss raid.
class PlayerRaid : public Bean {
public:
    void setData(const Xml& element) override;

    int rp = declareNode("rp", &rp);
    int max_rp = declareNode("max_rp", &max_rp);
    int rp_medal_cost = declareNode("rp_medal_cost", &rp_medal_cost);
    int coin = declareNode("coin", &coin);
    int point = declareNode("point", &point);
    int rank = declareNode("rank", &rank);
    int delayup_remain = declareNode("delayup_remain", &delayup_remain);
    RemainTimer start_remain;
};

}  // namespace gorvane
