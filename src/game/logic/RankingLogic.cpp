#include "game/logic/RankingLogic.h"

namespace gorvane {

void RankingLogic::requestRankingPopup() {}
void RankingLogic::requestRanking() {}
void RankingLogic::requestRankingPage(int) {}
void RankingLogic::requestGuildRanking() {}
void RankingLogic::requestGuildRankingPage(int) {}
void RankingLogic::rankingPopupLoaded(const Xml&) {}
void RankingLogic::rankingLoaded(const Xml&) {}
void RankingLogic::guildRankingLoaded(const Xml&) {}

}  // namespace gorvane
