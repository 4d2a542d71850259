/*
 * Adds nothing to the shared equipment card but its clip name.
 */
#include "game/display/popup/item/EquipGachaInfoPopup.h"

namespace gorvane {

EquipGachaInfoPopup::EquipGachaInfoPopup(EquipPtr equip) : EquipCardPopup("EquipGachaInfoPopup", std::move(equip)) {}

}  // namespace gorvane
