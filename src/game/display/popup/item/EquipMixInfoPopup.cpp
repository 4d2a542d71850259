// SKELETON
#include "game/display/popup/item/EquipMixInfoPopup.h"

namespace gorvane {

EquipMixInfoPopup::EquipMixInfoPopup(const EquipPtr&, int) : Popup("EquipMixInfoPopup") {}

}  // namespace gorvane
