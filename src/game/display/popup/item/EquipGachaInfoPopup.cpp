// SKELETON
#include "game/display/popup/item/EquipGachaInfoPopup.h"

namespace gorvane {

EquipGachaInfoPopup::EquipGachaInfoPopup(const EquipPtr&) : Popup("EquipGachaInfoPopup") {}

}  // namespace gorvane
