/*
 * Maps a type name to its slot number by exact, case-sensitive comparison; "weapon" gives 0.
 */
#include "game/data/model/EquipModel.h"

namespace gorvane {

int EquipModel::slotOf(std::string_view type_name) {
    if (type_name == "Weapon") return 1;
    if (type_name == "Armor") return 2;
    if (type_name == "Accessory") return 3;
    return 0;
}

}  // namespace gorvane
