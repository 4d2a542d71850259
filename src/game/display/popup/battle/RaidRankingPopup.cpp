/*
 * Feeds the paged dialog from RaidLogic. Listeners are in place before the ranking is requested,
 * and the player's own figures are drawn without waiting for it.
 */
#include "game/display/popup/battle/RaidRankingPopup.h"

#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"
#include "game/logic/RaidLogic.h"

namespace gorvane {
namespace {

int drawPrice() {
    return Value::getInt("ValueRaidUseCoin");
}

void drawPrize() {
    // The price itself suffices: at a price of 30, 29 coins are refused and 30 accepted.
    if (GameData::player_raid.coin < drawPrice()) return showMessage("영혼석이 부족합니다.");
    RaidLogic::reqRaidGacha();
}

}  // namespace

RaidRankingPopup::RaidRankingPopup() : PagedRankingPopup("RaidRankingPopup") {
    listen(GameData::player, &RaidRankingPopup::playerUpdated);
    listen(RaidLogic::updater, [this] { showPlayers(RaidLogic::list); });
    onTap("btn_gacha", &drawPrize);
    playerUpdated();
    RaidLogic::requestRaidRanking();
}

// Only asks for the page; rows and page buttons change when RaidLogic's updater fires.
void RaidRankingPopup::requestPage(int page) {
    RaidLogic::requestRaidRankingPage(page);
}

int RaidRankingPopup::currentPage() const {
    return RaidLogic::curr_page;
}

void RaidRankingPopup::playerUpdated() {
    showOwnLine(GameData::player_raid.rank, GameData::player_raid.point);
    showCoins(GameData::player_raid.coin, drawPrice());
}

}  // namespace gorvane
