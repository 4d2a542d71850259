// SKELETON
#include "game/display/popup/item/EquipMagicInfoPopup.h"

namespace gorvane {

EquipMagicInfoPopup::EquipMagicInfoPopup(const EquipPtr&) : Popup("EquipMagicInfoPopup") {}

}  // namespace gorvane
