/*
 * Redraws tickets, bonus, hero count and offers from the game data, on entry and whenever the
 * player changes. Entry draws what is already held and then asks GachaLogic for the gamble info.
 */
#include "game/display/page/bg/GachaPage.h"

#include <algorithm>

#include "game/display/Screen.h"
#include "game/logic/GachaLogic.h"

namespace gorvane {

const ClipClass<GachaPage> GACHA_PAGE("GachaPage");

GachaPage::GachaPage() : Page("GachaPage") {
    onTap("btn_gotoShrine", [] {
        PageControl::load("town");
        PageControl::load("shrine_new");
    });
    onTap("btn_gotoHero", [] { PageControl::load("hero"); });
    listenOnStage(GameData::player, &GachaPage::playerUpdated);
}

void GachaPage::pageIn() {
    playerUpdated();
    GachaLogic::gameble_info();
}

void GachaPage::playerUpdated() {
    const int points = std::clamp(GameData::player.gacha_point, 0, GambleListItem::FULL_BONUS);
    setText("text_ticket", "x", Numeric::commaInt(GambleListItem::ticketCount()));
    // Frames count from 1, so 0 points is frame 1; the clamp above keeps the number within
    // FULL_BONUS + 1.
    setFrame("bonus_point", points + 1);
    show("bonus_ticket", points == GambleListItem::FULL_BONUS);
    setText("text_hero_count", GameData::hero_list.size(), "/", GameData::town_effect.max_hero);
    // Until the offers are there, the rows stay as they are.
    if (GameData::gamble_list) rows_.show(*GameData::gamble_list, &GambleListItem::setData);
}

}  // namespace gorvane
