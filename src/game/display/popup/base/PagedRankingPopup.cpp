/*
 * Turns page taps into requests and received rankings into a drawn list. A subclass supplies
 * requestPage and currentPage, and calls showPlayers or showGuilds once its data is there. Both go
 * through showPage, which updates the ground, the page buttons and the rows together. One list
 * item serves all rows: it is filled and then stamped into a bitmap for each.
 */
#include "game/display/popup/base/PagedRankingPopup.h"

#include "game/display/Screen.h"

namespace gorvane {
namespace {

// Serves as the last page too: btn_next is disabled there.
constexpr int NUMBERED_PAGES = 5;

}  // namespace

PagedRankingPopup::PagedRankingPopup(std::string_view clip_name) : Popup(clip_name) {
    // Placed inside the scrolled clip so that the ground moves along with the rows.
    scroll.mc.addChild(bg123.shared_from_this());
    list.setScrollData(scroll);
    list.setListItemData(7, 23, 660, 88, 1);

    for (int page = 1; page <= NUMBERED_PAGES; ++page) {
        onTap(cat("btn_page", page), [this, page] { requestPage(page); });
    }
    // The limits are kept by showPageButtons, which disables this button on page 1 and btn_next on
    // page 5.
    onTap("btn_prev", [this] { requestPage(toInt(currentPage() - 1.0)); });
    onTap("btn_next", [this] { requestPage(toInt(currentPage() + 1.0)); });
    onTap("btn_close", &PagedRankingPopup::closePopup);
}

void PagedRankingPopup::showPlayers(const std::vector<std::shared_ptr<BattlePlayer>>& players) {
    // The row filler refers to the vector without copying it, so the vector must outlive the
    // list's use of the callback.
    showPage(RankingListItem::PLAYERS, players.size(), [&](int index) { listitem->setData(*players[index]); });
}

void PagedRankingPopup::showGuilds(const std::vector<std::shared_ptr<Guild>>& guilds) {
    showPage(RankingListItem::GUILDS, guilds.size(), [&](int index) { listitem->setDataGuild(*guilds[index]); });
}

void PagedRankingPopup::showOwnLine(int rank, int score) {
    const Player& player = GameData::player;
    setText("mc_myinfo/text_rank", rank);
    setText("mc_myinfo/text_level", player.level);
    RankingListItem::showGuildTag(text("mc_myinfo/text_guild"), player.guild_name);
    setText("mc_myinfo/text_name", player.name);
    setText("mc_myinfo/text_data2", Numeric::commaInt(score));
}

void PagedRankingPopup::showCoins(int held, int price) {
    setText("text_point", Numeric::commaInt(held));
    setText("text_use", "x", Numeric::commaInt(price));
}

void PagedRankingPopup::showPage(RankingListItem::Form form, std::size_t count,
                                 const std::function<void(int)>& fill_row) {
    // The top three stand on the first page only, so other pages hide their ground.
    bg123.visible = currentPage() == 1;
    bg123.gotoAndStop(form);
    showPageButtons();
    // fill_row is copied because the list holds this callback after showPage returns. The shared
    // item must be filled before it is drawn.
    list.setCallbackData({}, {}, [this, fill_row](int index, BitmapData& bitmap, const Matrix& matrix) {
        fill_row(index);
        bitmap.draw(*listitem, matrix);
    });
    list.drawList(static_cast<int>(count));
    scroll.gotoTop();
}

void PagedRankingPopup::showPageButtons() {
    const int current = currentPage();
    setEnabled("btn_prev", current != 1);
    setEnabled("btn_next", current != NUMBERED_PAGES);
    for (int page = 1; page <= NUMBERED_PAGES; ++page) {
        show(cat("mc_disable_page", page), page == current);
        text(cat("text_page", page)).setColor(Color::rgb(page == current ? 0xFFFFFF : 0xFFDC62));
    }
}

}  // namespace gorvane
