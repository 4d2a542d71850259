/*
 * Shows the two mines and the stock of gold and mana. Each player update rewrites the texts at
 * once, but moves the gauges only while gauge_update is true. During a collection they keep the
 * old level, from which playMineEffect() or playGatherEffect() then animates them to the new one.
 */
#include "game/display/page/sub/MinePage.h"

#include <algorithm>

#include "game/display/Screen.h"
#include "game/display/listitem/MineListItem.h"
#include "game/display/object/BuildingHeader.h"
#include "game/display/object/FloatingAmount.h"

namespace gorvane {
namespace {

const ClipClass<MinePage> MINE_PAGE("MinePage");

constexpr Point GOLD_GAIN{252, 470};
constexpr Point MANA_GAIN{252, 670};

}  // namespace

MinePage::MinePage() : Page("MinePage") {
    onTap("btn_close", &MinePage::onBackButton);
    listenOnStage(GameData::player, &MinePage::playerUpdated);
    child<MineListItem>("mc_gold_mine").setData(MineListItem::GOLD);
    child<MineListItem>("mc_mana_mine").setData(MineListItem::MANA);
}

void MinePage::pageIn() {
    // Restores the flag in case the page was left during a collection, which would keep the gauges
    // still.
    gauge_update = true;
    playerUpdated();
}

void MinePage::playerUpdated() {
    const Player& player = GameData::player;
    BuildingHeader::show(*this, "생산기지");
    showStock("gold", player.gold, player.max_gold);
    showStock("mana", player.mana, player.max_mana);
    goldMineUpdate();
    manaMineUpdate();
}

void MinePage::goldMineUpdate() {
    child<MineListItem>("mc_gold_mine").viewInfo();
}

void MinePage::manaMineUpdate() {
    child<MineListItem>("mc_mana_mine").viewInfo();
}

void MinePage::showStock(std::string_view kind, int amount, int cap) {
    setText(cat("text_", kind, "_per"), Numeric::percent(amount, cap));
    setText(cat("text_", kind), Numeric::commaInt(amount), "/", Numeric::commaInt(cap));
    // Only the gauge is capped: a stock of 1,200 with a cap of 1,000 fills the bar, while the text
    // shows both numbers.
    if (gauge_update) setGauge(cat("mc_bar_", kind), std::min(amount, cap), cap);
}

// TempData::mine_collect_value serves both effects, so it must hold the amount of this collection
// when either is called.
void MinePage::playMineEffect() {
    child<FloatingAmount>("number_mine").rise(TempData::mine_collect_value, GOLD_GAIN);
    fillGauge("mc_bar_gold", GameData::player.gold, GameData::player.max_gold);
}

void MinePage::playGatherEffect() {
    child<FloatingAmount>("number_gather").rise(TempData::mine_collect_value, MANA_GAIN);
    fillGauge("mc_bar_mana", GameData::player.mana, GameData::player.max_mana);
}

void MinePage::fillGauge(std::string_view name, int amount, int cap) {
    Gauge& bar = gauge(name);
    // Starts from the ratio that showStock() left alone.
    Tween::to(bar, FloatingAmount::FRAMES).field(bar.ratio, ratioOf(std::min(amount, cap), cap)).ease(Ease::quartOut);
    gauge_update = true;
}

}  // namespace gorvane
