#include "game/logic/RankingLogic.h"

#include <utility>

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Binding.h"
#include "game/data/model/Guild.h"
#include "game/display/popup/RankingPopup.h"

namespace gorvane {

void RankingLogic::loadPlayerRanking(std::string page_name, Params params,
                                     std::vector<std::shared_ptr<BattlePlayer>>& list, int& curr_page,
                                     Callback<> then) {
    const auto loaded = [&list, &curr_page, then](const Xml& answer) {
        curr_page = answer.integer("page");
        list = bindRanking<BattlePlayer>(answer.rows("player_list", "battle_player"));
        then();
    };
    Comm::request(std::move(page_name), loaded, std::move(params), {.loading = Loading::shown});
}

void RankingLogic::requestRankingPopup() {
    loadPlayerRanking("player/RankList", {{"page", curr_page}}, list, curr_page,
                      [] { PopupControl::addPopupRanking(std::make_shared<RankingPopup>()); });
}

void RankingLogic::requestRanking() {
    requestRankingPage(curr_page);
}

void RankingLogic::requestRankingPage(int page) {
    loadPlayerRanking("player/RankList", {{"page", page}}, list, curr_page, [] { updater.update(); });
}

void RankingLogic::requestGuildRanking() {
    requestGuildRankingPage(guild_page);
}

void RankingLogic::requestGuildRankingPage(int page) {
    Comm::request("guild/RankingList", &guildRankingLoaded, {{"page", page}}, {.loading = Loading::shown});
}

void RankingLogic::guildRankingLoaded(const Xml& answer) {
    guild_page = answer.integer("page");
    guild_list = bindRanking<Guild>(answer.rows("guild_list", "guild"));
    updater.update();
}

}  // namespace gorvane
