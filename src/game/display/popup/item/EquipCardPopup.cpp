/*
 * Lays out what all the equipment cards share, then leaves the rest to the derived popups, whose
 * constructors run after this one. They read `model` and the two tests against the hero in
 * `TempData`, which look at the selection afresh on each call.
 */
#include "game/display/popup/item/EquipCardPopup.h"

#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/display/Screen.h"
#include "game/display/object/EquipMarks.h"

namespace gorvane {
namespace {

constexpr Color UNFIT = Color::rgb(0xFE0000);
constexpr Color FIT = Color::rgb(0x54E85F);

}  // namespace

EquipCardPopup::EquipCardPopup(std::string_view clip_name, EquipPtr equip) : Popup(clip_name), model(std::move(equip)) {
    // Types 1 to 3 have a god line; any other value gets the text for all.
    const bool has_god = model->god_type >= 1 && model->god_type <= 3;
    showGradedName(text("text_name"), model->name, model->grade);
    setText("text_level", "Lv. ", model->level);
    setText("text_equip_desc", has_god ? equipGodLine(model->god_type) : L::g("UI_TEXT.POPUP_ITEM.DESC_ALL"));
    text("text_equip_desc").setColor(ofAnotherGod() ? UNFIT : FIT);
    setText("text_desc", model->item_text);
    addEquipIcon(*this, *model, 1);
    setFrame("mc_out", model->grade);
    onTap("btn_close", &EquipCardPopup::closePopup);
}

bool EquipCardPopup::worn() const {
    return TempData::selected_hero && TempData::selected_hero->chkEquip(model->id);
}

// An item already worn is never barred, and type 0 suits every god.
bool EquipCardPopup::ofAnotherGod() const {
    const HeroPtr& hero = TempData::selected_hero;
    return hero && !worn() && model->god_type != 0 && model->god_type != hero->god_type;
}

}  // namespace gorvane
