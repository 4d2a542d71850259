// SKELETON
#include "game/display/popup/item/newEquipMixPopup.h"

namespace gorvane {

newEquipMixPopup::newEquipMixPopup(std::vector<EquipPtr>, int) : Popup("newEquipMixPopup") {}

}  // namespace gorvane
