#include "game/logic/BattleLogic.h"

namespace gorvane {

void BattleLogic::pvp(int) {}
void BattleLogic::counter(int, int) {}
void BattleLogic::revenge(int, int) {}
void BattleLogic::npc(int) {}
void BattleLogic::raid() {}
void BattleLogic::dungeon(int) {}
void BattleLogic::eventDungeon(int, int) {}
void BattleLogic::guild_war() {}
void BattleLogic::loadBattleList() {}
void BattleLogic::loadBattleListRe() {}
void BattleLogic::refreshListWithAp() {}
void BattleLogic::battleListLoaded(const Xml&) {}
void BattleLogic::loadRevengeList(int) {}
void BattleLogic::revengeListLoaded(const Xml&) {}
void BattleLogic::battleLoaded(const Xml&) {}
void BattleLogic::takeReplay(const Xml&) {}
void BattleLogic::takeHeroGains(const Xml&) {}
void BattleLogic::battlePageEnded() {}
void BattleLogic::resultEnded() {}

}  // namespace gorvane
