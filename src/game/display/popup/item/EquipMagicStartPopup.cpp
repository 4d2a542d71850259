/*
 * Asks one last time, then sends the item's id with its magic level and closes.
 */
#include "game/display/popup/item/EquipMagicStartPopup.h"

#include "game/data/Equip.h"
#include "game/display/object/EquipMarks.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

constexpr double ICON_SCALE = 0.5;

}  // namespace

EquipMagicStartPopup::EquipMagicStartPopup(const EquipPtr& equip) : Popup("EquipMagicStartPopup") {
    addEquipIcon(*this, *equip, ICON_SCALE);
    // Capturing `equip` by value holds on to the item until the tap, when its magic is read.
    onTap("btn_ok", [this, equip] {
        EquipLogic::equip_magic(equip->id, equip->magic);
        closePopup();
    });
    onTap("btn_cancel", &EquipMagicStartPopup::closePopup);
}

}  // namespace gorvane
