#include "game/data/battle/BattleObject.h"

namespace gorvane {

void BattleObject::setData(const Xml&) {}

}  // namespace gorvane
