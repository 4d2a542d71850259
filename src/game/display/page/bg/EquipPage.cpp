// SKELETON
#include "game/display/page/bg/EquipPage.h"

namespace gorvane {

const ClipClass<EquipPage> EQUIP_PAGE("EquipPage");

EquipPage::EquipPage() : Page("EquipPage") {}
void EquipPage::init() {}

}  // namespace gorvane
