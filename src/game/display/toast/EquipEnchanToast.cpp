// SKELETON
#include "game/display/toast/EquipEnchanToast.h"

namespace gorvane {

EquipEnchanToast::EquipEnchanToast() : Toast("EquipEnchanToast") {}
void EquipEnchanToast::setData(int, int, const EquipPtr&) {}

}  // namespace gorvane
