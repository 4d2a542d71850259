/*
 * Shows the shared equipment card and marks a mix that changed the grade.
 */
#include "game/display/popup/item/EquipMixInfoPopup.h"

namespace gorvane {

EquipMixInfoPopup::EquipMixInfoPopup(EquipPtr equip, int grade_rise)
    : EquipCardPopup("EquipMixInfoPopup", std::move(equip)) {
    show("mc_mix_upgrade", grade_rise != 0);
}

}  // namespace gorvane
