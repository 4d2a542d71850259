#pragma once

#include "game/display/listitem/MapMarker.h"

namespace gorvane {

/// One target on the map, with its shield and revenge countdowns.
class BattleMapListItem : public MapMarker {
public:
    enum class Kind { appearing = 0, open = 1, shielded = 2, gigantes = 10, raid = 100 };

    BattleMapListItem() : MapMarker("BattleMapListItem") {}

    Kind type = Kind::appearing;
    /// The Gigantes' territory has been settled.
    bool complete = false;

    void setDataBattle(const BattlePlayerPtr& target, bool animate = false, int slot = 1);
    void complete_start();

    /// One second of the map's heartbeat.
    void beat();

private:
    void ani_end() override;
    void protectRemain();
    void revengeRemain();

    /// 1 a counter-attack, 2 a revenge, 3 a plain target.
    int atk_type = 3;
    /// Each runs while it is above 0.
    int remain_protect = 0;
    int remain_revenge = 0;
};

}  // namespace gorvane
