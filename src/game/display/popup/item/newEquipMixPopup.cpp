/*
 * Offers to mix the chosen materials for 200 medals or 10 runes. Each button checks the balance
 * first and then puts a confirming question, which sends the mix if accepted.
 */
#include "game/display/popup/item/newEquipMixPopup.h"

#include "game/display/Screen.h"
#include "game/display/page/bg/EquipPage.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

constexpr int COST_RUNE = 10;
constexpr int COST_MEDAL = 200;

}  // namespace

newEquipMixPopup::newEquipMixPopup(std::vector<EquipPtr> list, int /*grade*/)
    : Popup("newEquipMixPopup"), material_list_(std::move(list)) {
    setText("text_cost_rune", COST_RUNE);
    setText("text_cost_medal", COST_MEDAL);
    onTap("btn_normal_mix", &newEquipMixPopup::mixForMedals);
    onTap("btn_rare_mix", &newEquipMixPopup::mixForRunes);
    onTap("btn_cancel", &newEquipMixPopup::closePopup);
}

// Cancel and both mix methods leave through this override, so the equip page is set up anew before
// the dialog goes.
void newEquipMixPopup::closePopup() {
    PageControl::call("equip", &EquipPage::init);
    Popup::closePopup();
}

void newEquipMixPopup::mixForMedals() {
    if (GameData::player.medal < COST_MEDAL) return tell("UI_TEXT.POPUP_ITEM_MIX.NEED_MORE_MEDAL");
    confirm(L::g("UI_TEXT.POPUP_ITEM_MIX.BTN_NORMAL_DO"), false);
    closePopup();
}

// Unlike a lack of medals, a lack of runes also closes the dialog.
void newEquipMixPopup::mixForRunes() {
    if (!CashItemPopup::offerRunesIfShortOf(COST_RUNE)) {
        confirm(L::g("UI_TEXT.POPUP_ITEM_MIX.BTN_ADVANCE_DO", COST_RUNE), true);
    }
    closePopup();
}

void newEquipMixPopup::confirm(std::string question, bool cash) const {
    // The dialog closes straight after asking, so the callback carries its own copy of the
    // materials instead of `this`.
    ask(std::move(question), [materials = material_list_, cash] { EquipLogic::equip_mix(materials, cash); });
}

}  // namespace gorvane
