/*
 * Feeds the paged dialog from EventLogic. The constructor sets up its listeners, draws the
 * player's own figures from data already held and only then requests the ranking; the rows follow
 * when the updater fires.
 */
#include "game/display/popup/battle/EventRankingPopup.h"

#include "game/display/Screen.h"
#include "game/logic/EventLogic.h"

namespace gorvane {
namespace {

int drawPrice() {
    return Value::getInt("ValueEventUseCoin");
}

void drawPrize() {
    // Holding exactly the price is enough: at a price of 10, 9 coins are refused and 10 go
    // through.
    if (GameData::player.event_coin < drawPrice()) return tell("UI_TEXT.PAGE_EVENTRANKING.NOT_ENOUGH_POINT");
    EventLogic::reqEventGacha();
}

}  // namespace

EventRankingPopup::EventRankingPopup() : PagedRankingPopup("EventRankingPopup") {
    listen(GameData::player, &EventRankingPopup::playerUpdated);
    listen(EventLogic::updater, [this] { showPlayers(EventLogic::list); });
    onTap("btn_gacha", &drawPrize);
    playerUpdated();
    EventLogic::requestEventRanking();
}

void EventRankingPopup::requestPage(int page) {
    EventLogic::requestEventRankingPage(page);
}

int EventRankingPopup::currentPage() const {
    return EventLogic::curr_page;
}

void EventRankingPopup::playerUpdated() {
    // The score shown is event_acc_coin, whereas a draw is measured against event_coin.
    showOwnLine(GameData::player.event_rank, GameData::player.event_acc_coin);
    showCoins(GameData::player.event_coin, drawPrice());
}

}  // namespace gorvane
