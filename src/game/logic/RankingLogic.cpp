/*
 * Fetches ranking pages of players and guilds and keeps the last one of each. A request sends the
 * stored page number, or one that the caller names, and the answer overwrites both the number and
 * the entries. The opening request ends in a new popup; the others end in the updater, which
 * players and guilds share.
 */
#include "game/logic/RankingLogic.h"

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Binding.h"
#include "game/data/model/Guild.h"
#include "game/display/popup/RankingPopup.h"
#include "platform/base/Renew.h"

namespace gorvane {

void RankingLogic::requestRankingPopup() {
    Comm::request("player/RankList", &rankingPopupLoaded, {{"page", curr_page}}, {.loading = Loading::shown});
}

void RankingLogic::requestRanking() {
    requestRankingPage(curr_page);
}

void RankingLogic::requestRankingPage(int page) {
    Comm::request("player/RankList", &rankingLoaded, {{"page", page}}, {.loading = Loading::shown});
}

void RankingLogic::requestGuildRanking() {
    requestGuildRankingPage(guild_page);
}

void RankingLogic::requestGuildRankingPage(int page) {
    Comm::request("guild/RankingList", &guildRankingLoaded, {{"page", page}}, {.loading = Loading::shown});
}

void RankingLogic::takePlayerPage(const Xml& answer, std::vector<std::shared_ptr<BattlePlayer>>& list, int& curr_page) {
    // The number comes from the answer and not from the request. Asking for -1 and getting page 4
    // stores 4, so the next requestRanking asks for page 4 again.
    curr_page = answer.integer("page");
    list = bindRanking<BattlePlayer>(answer.rows("player_list", "battle_player"));
}

void RankingLogic::rankingPopupLoaded(const Xml& answer) {
    takePlayerPage(answer, list, curr_page);
    // Opened after the page is stored, so the popup finds its entries in place.
    PopupControl::addPopupRanking(std::make_shared<RankingPopup>());
}

void RankingLogic::rankingLoaded(const Xml& answer) {
    takePlayerPage(answer, list, curr_page);
    updater.update();
}

void RankingLogic::guildRankingLoaded(const Xml& answer) {
    guild_page = answer.integer("page");
    guild_list = bindRanking<Guild>(answer.rows("guild_list", "guild"));
    updater.update();
}

void RankingLogic::reset() {
    renew(list, guild_list, updater);
    curr_page = -1;
    guild_page = -1;
}

}  // namespace gorvane
