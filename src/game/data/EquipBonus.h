#pragma once

namespace gorvane {

/// What equipment adds: points to the hero's stats, and ratios to the hero's own army and to its allies.
struct EquipBonus {
    double add_atk = 0, add_def = 0;
    double add_army_atk = 0, add_army_def = 0;
    double add_ally_atk = 0, add_ally_def = 0;

    void clearBonus() { *this = {}; }
    void addBonus(const EquipBonus& other);
};

}  // namespace gorvane
