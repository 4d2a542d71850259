#include "game/display/popup/RankingPopup.h"

#include "game/data/model/Guild.h"
#include "game/display/Screen.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/RankingLogic.h"

namespace gorvane {

RankingPopup::RankingPopup() : PagedRankingPopup("RankingPopup") {
    listen(GameData::player, &RankingPopup::playerUpdated);
    listen(RankingLogic::updater, &RankingPopup::rankingUpdated);
    tab.addItem("per", child("on_per"), child("btn_per"));
    tab.addItem("guild", child("on_guild"), child("btn_guild"));
    tab.ready({this, &RankingPopup::tabSelected});
}

void RankingPopup::playerUpdated() {
    setFrame("mc_myinfo/mc_bg", showsGuilds() ? RankingListItem::GUILDS : RankingListItem::PLAYERS);
    child("mc_myinfo/text_guild").x = showsGuilds() ? 213.65 : 253.65;
    child("mc_myinfo/text_name").x = showsGuilds() ? 299.6 : 339.6;
    showsGuilds() ? showOwnGuild() : showOwnLine(GameData::player_rank, GameData::player.territory);
}

void RankingPopup::rankingUpdated() {
    showsGuilds() ? showGuilds(RankingLogic::guild_list) : showPlayers(RankingLogic::list);
}

void RankingPopup::requestPage(int page) {
    showsGuilds() ? RankingLogic::requestGuildRankingPage(page) : RankingLogic::requestRankingPage(page);
}

int RankingPopup::currentPage() const {
    return showsGuilds() ? RankingLogic::guild_page : RankingLogic::curr_page;
}

void RankingPopup::tabSelected(const std::string& key) {
    cur_key = key;
    playerUpdated();
    showsGuilds() ? RankingLogic::requestGuildRanking() : RankingLogic::requestRanking();
}

void RankingPopup::showOwnGuild() {
    Clip& line = clip("mc_myinfo");
    for (const char* field : {"text_rank", "text_level", "text_guild", "text_name", "text_data2"}) {
        line.setText(field, "");
    }
    if (GameData::player.guild_id == 0) return;
    const Guild& guild = GuildLogic::guild;
    line.setText("text_rank", GameData::guild_rank);
    line.setText("text_guild", "[", guild.shortcut, "]");
    line.setText("text_name", guild.name);
    line.setText("text_data2", Numeric::commaInt(guild.territory));
}

}  // namespace gorvane
