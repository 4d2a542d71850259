// SKELETON
#include "game/logic/NewShrineLogic.h"

namespace gorvane {

void NewShrineLogic::equipGacha(int, int) {}

}  // namespace gorvane
