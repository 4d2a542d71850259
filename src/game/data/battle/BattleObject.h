#pragma once

#include <memory>

#include "quernkit/data/Bean.h"

namespace gorvane {

class Hero;

/// One army on the field.
class BattleObject : public Bean {
public:
    void setData(const Xml& object) override;

    /// 1 the player's, 2 the opponent's.
    int side = declareNode("side", &side);
    int idx = declareNode("idx", &idx);
    /// The playback lowers and raises it.
    int amount = declareNode("amount", &amount);
    int god = declareNode("god", &god);

    int max_amount = 0;
    /// Bonuses in ten-thousandths.
    int b_atk = 0;
    int b_def = 0;
    int unit_id = 0;
    int unit_image = 0;
    int unit_level = 0;
    /// The commanders, if any.
    std::shared_ptr<Hero> hero1;
    std::shared_ptr<Hero> hero2;
};

}  // namespace gorvane
