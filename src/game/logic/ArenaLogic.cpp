#include "game/logic/ArenaLogic.h"

namespace gorvane {

void ArenaLogic::requestData() {}
void ArenaLogic::entryJoin() {}
void ArenaLogic::entryGiveup() {}
void ArenaLogic::progressBattle() {}
void ArenaLogic::progressGiveup() {}
void ArenaLogic::pick(int) {}
void ArenaLogic::reward() {}

}  // namespace gorvane
