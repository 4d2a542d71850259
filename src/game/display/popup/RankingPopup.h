/*
 * Adds tabs to the paged ranking dialog. cur_key holds the selected tab, and showsGuilds treats
 * every key other than "guild" as a ranking of players.
 */
#pragma once

#include "game/display/popup/base/PagedRankingPopup.h"
#include "quernkit/manager/TabManager.h"

namespace gorvane {

/// The best players and guilds, page by page.
class RankingPopup : public PagedRankingPopup {
public:
    RankingPopup();

    void playerUpdated();
    void rankingUpdated();

private:
    void requestPage(int page) override;
    int currentPage() const override;

    void tabSelected(const std::string& key);
    void showOwnGuild();
    bool showsGuilds() const { return cur_key == "guild"; }

    TabManager tab;
    std::string cur_key;
};

}  // namespace gorvane
