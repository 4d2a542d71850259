/*
 * Sells equipment summons through two pairs of buttons, one pair for runes and one for medals.
 * Each tap asks for confirmation before NewShrineLogic::equipGacha() is called, and a change of
 * the player refreshes the equipment count.
 */
#include "game/display/page/sub/NewShrinePage.h"

#include "game/display/Screen.h"
#include "game/display/object/EquipMarks.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/NewShrineLogic.h"

namespace gorvane {
namespace {

const ClipClass<NewShrinePage> NEW_SHRINE_PAGE("NewShrinePage");

// The labels print these same numbers, and the rune check uses COST_RUNE, so label and check stay
// in step.
constexpr int COST_RUNE = 20, COST_MEDAL = 500;
constexpr int RUNE_SUMMON = 11, MEDAL_SUMMON = 12;

void summonForRunes() {
    // With too few runes the purchase offer takes the place of the question, and nothing is
    // summoned.
    if (CashItemPopup::offerRunesIfShortOf(COST_RUNE)) return;
    ask(L::g("UI_TEXT.SHRINE.GACHA_RUNE_DO"), [] { NewShrineLogic::equipGacha(RUNE_SUMMON, 0); });
}

void summonForMedals() {
    ask(L::g("UI_TEXT.SHRINE.GACHA_MEDAL_DO"), [] { NewShrineLogic::equipGacha(MEDAL_SUMMON, 0); });
}

}  // namespace

NewShrinePage::NewShrinePage() : Page("NewShrinePage") {
    setText("text_cur_num", GameData::player.count_equip);
    setText("text_max_item", GameData::town_effect.max_equip);
    setText("text_cost_rune", "x", COST_RUNE);
    setText("text_cost_medal", "x", COST_MEDAL);
    listen(GameData::player, [this] { showEquipCount(text("text_cur_num"), text("text_max_item")); });

    // The large and the small button share one handler.
    for (const char* part : {"btn_gachaR", "btn_gachaR_small"}) onTap(part, &summonForRunes);
    for (const char* part : {"btn_gachaH", "btn_gachaH_small"}) onTap(part, &summonForMedals);
    onTap("btn_gotoInven", [this] { leaveFor("equip"); });
    onTap("btn_gotoGacha", [this] { leaveFor("gacha"); });
    onTap("btn_close", &NewShrinePage::onBackButton);
}

void NewShrinePage::onBackButton() {
    leaveFor("town");
}

}  // namespace gorvane
