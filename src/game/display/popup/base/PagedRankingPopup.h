#pragma once

#include "game/common/manager/ScrollListManager.h"
#include "game/display/Popup.h"
#include "game/display/listitem/RankingListItem.h"

namespace gorvane {

/// What the ranking dialogs share: the page buttons, the list over its top-three ground, and the player's own line.
class PagedRankingPopup : public Popup {
protected:
    explicit PagedRankingPopup(std::string_view clip_name);

    virtual void requestPage(int page) = 0;
    /// The number of the page last received.
    virtual int currentPage() const = 0;

    void showPlayers(const std::vector<std::shared_ptr<BattlePlayer>>& players);
    void showGuilds(const std::vector<std::shared_ptr<Guild>>& guilds);
    void showOwnLine(int rank, int score);
    /// For the rankings with a draw beneath them.
    void showCoins(int held, int price);

private:
    void showPage(RankingListItem::Form form, std::size_t count, const std::function<void(int)>& fill_row);
    void showPageButtons();

    ScrollObject& scroll = ScrollObject::over(child("list"));
    ScrollListManager list;
    Clip& bg123 = clip("bg123");
    std::shared_ptr<RankingListItem> listitem = std::make_shared<RankingListItem>();
};

}  // namespace gorvane
