// SKELETON
#include "game/logic/EquipLogic.h"

namespace gorvane {

void EquipLogic::equip(int, int) {}
void EquipLogic::unequip(int) {}
void EquipLogic::sell(int) {}
void EquipLogic::sell_multi(const Picks&) {}
void EquipLogic::enchan(int, bool) {}
void EquipLogic::equip_mix_check(const Picks&, int) {}
void EquipLogic::equip_mix(const Picks&, bool) {}
void EquipLogic::equip_magic(int, int) {}

}  // namespace gorvane
