/*
 * Adds the actions on an owned item to the shared card. The constructor decides which buttons show
 * and respond, from whether the item is worn and whether it fits the selected hero. Each tap then
 * goes to `EquipLogic` or opens a further dialog, and the card closes once that is done; a refusal
 * leaves it open.
 */
#include "game/display/popup/item/EquipInfoPopup.h"

#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/display/Screen.h"
#include "game/display/popup/item/EquipEnchanPopup.h"
#include "game/display/popup/item/EquipMagicPopup.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

constexpr int LEAST_MAGIC_GRADE = 3;

}  // namespace

EquipInfoPopup::EquipInfoPopup(EquipPtr equip) : EquipCardPopup("EquipInfoPopup", std::move(equip)) {
    setText("text_magic_desc", model->magic_text);
    show("btn_equip", !worn());
    show("btn_unequip", worn());
    setEnabled("btn_equip", TempData::selected_hero && !ofAnotherGod());
    setEnabled("btn_sell", !worn());
    setEnabled("btn_magic", model->grade >= LEAST_MAGIC_GRADE);
    GameData::remove_new(model->id);

    onTap("btn_equip", &EquipInfoPopup::putOn);
    onTap("btn_unequip", &EquipInfoPopup::takeOff);
    onTap("btn_sell", &EquipInfoPopup::sell);
    onTap("btn_enchan", &EquipInfoPopup::enhance);
    onTap("btn_magic", &EquipInfoPopup::giveMagic);
}

// The selection is read again at the tap and may be empty by then. Items of grade 5 and 6 need a
// hero of at least that grade: a grade 5 item goes on a grade 6 hero, but not the reverse.
void EquipInfoPopup::putOn() {
    const HeroPtr hero = TempData::selected_hero;
    if (!hero) return;
    if (model->grade == 5 && hero->grade < 5) return tell("UI_TEXT.PAGE_HERO_EQUIP.NEED_FIVE_GRADE");
    if (model->grade == 6 && hero->grade < 6) return tell("UI_TEXT.PAGE_HERO_EQUIP.NEED_SIX_GRADE");
    EquipLogic::equip(model->id, hero->id);
    closePopup();
}

void EquipInfoPopup::takeOff() {
    EquipLogic::unequip(model->id);
    closePopup();
}

void EquipInfoPopup::sell() {
    // The card closes only when the sale is confirmed, so the callback needs this popup; keep the
    // `owned` wrapper around it.
    ask(L::g("UI_TEXT.POPUP_ITEM.SELL_DESC", model->name, model->sell_price), owned([this] {
            EquipLogic::sell(model->id);
            closePopup();
        }));
}

void EquipInfoPopup::enhance() {
    PopupControl::open<EquipEnchanPopup>(model);
    closePopup();
}

void EquipInfoPopup::giveMagic() {
    if (L::l == "en") return showMessage("Update Coming.");
    if (model->grade < LEAST_MAGIC_GRADE) return tell("UI_TEXT.POPUP_ITEM_MAGIC.CANNOT_MAGIC_GRADE");
    // `magic` counts the steps taken, so an item at 4 has had them all.
    if (model->magic >= EquipMagicPopup::STEPS) return tell("UI_TEXT.POPUP_ITEM_MAGIC.CANNOT_MORE_MAGIC");
    PopupControl::open<EquipMagicPopup>(model);
    closePopup();
}

}  // namespace gorvane
