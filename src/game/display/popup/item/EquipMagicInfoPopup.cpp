/*
 * Shows the shared equipment card with one more line, the item's magic text.
 */
#include "game/display/popup/item/EquipMagicInfoPopup.h"

#include "game/data/Equip.h"

namespace gorvane {

EquipMagicInfoPopup::EquipMagicInfoPopup(EquipPtr equip) : EquipCardPopup("EquipMagicInfoPopup", std::move(equip)) {
    setText("text_magic_desc", model->magic_text);
}

}  // namespace gorvane
