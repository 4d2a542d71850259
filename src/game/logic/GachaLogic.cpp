// SKELETON
#include "game/logic/GachaLogic.h"

namespace gorvane {

void GachaLogic::gameble_info() {}
void GachaLogic::gacha(int, int) {}
void GachaLogic::nextShow() {}

}  // namespace gorvane
