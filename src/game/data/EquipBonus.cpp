/*
 * Sums two sets of bonuses field by field; a field added to the struct needs a line here.
 */
#include "game/data/EquipBonus.h"

namespace gorvane {

void EquipBonus::addBonus(const EquipBonus& other) {
    add_atk += other.add_atk;
    add_def += other.add_def;
    add_army_atk += other.add_army_atk;
    add_army_def += other.add_army_def;
    add_ally_atk += other.add_ally_atk;
    add_ally_def += other.add_ally_def;
}

}  // namespace gorvane
