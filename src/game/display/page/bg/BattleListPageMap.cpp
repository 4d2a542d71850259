// SKELETON
#include "game/display/page/bg/BattleListPageMap.h"

namespace gorvane {

const ClipClass<BattleListPageMap> BATTLE_LIST_PAGE_MAP("BattleListPageMap");

BattleListPageMap::BattleListPageMap() : Page("BattleListPageMap") {}
void BattleListPageMap::complete_territory() {}

}  // namespace gorvane
