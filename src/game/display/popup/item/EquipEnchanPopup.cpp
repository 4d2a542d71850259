/*
 * Shows an item's present and next level side by side and sends an enhancement paid in medals or
 * runes. The constructor settles the rune price and the parts that do not depend on the level,
 * then `update` fills in the rest. `update` also listens to the player record, so the open dialog
 * can follow the outcome of its own requests. Both buttons test the level limit before they look
 * at the price.
 */
#include "game/display/popup/item/EquipEnchanPopup.h"

#include "game/data/Equip.h"
#include "game/display/Screen.h"
#include "game/display/object/EquipMarks.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

constexpr int EFFECT_ROWS = 4;
constexpr double ICON_SCALE = 0.5;

// Grades 5 and 6 use the same entries in each language. Korean has one price for the grades below
// 5 and takes the grade 6 price above 6. Elsewhere grades 1 to 4 have consecutive entries, so
// grade 3 reads `EQUIP_ENCHAN_GRADE1` + 2, and what is left costs 0.
int runePrice(int grade) {
    const bool korean = L::l == "ko";
    if (grade == 5) return CashItemLogic::costOf(CashItemLogic::EQUIP_ENCHAN_GRADE5);
    if (grade == 6 || (grade > 6 && korean)) return CashItemLogic::costOf(CashItemLogic::EQUIP_ENCHAN_GRADE6);
    if (korean) return CashItemLogic::costOf(CashItemLogic::EQUIP_ENCHAN);
    return grade >= 1 && grade <= 4 ? CashItemLogic::costOf(CashItemLogic::EQUIP_ENCHAN_GRADE1 + grade - 1) : 0;
}

}  // namespace

// Members are initialised in the order of their declaration, so `model_` must stay declared before
// `use_cash_`, whose price is read from it.
EquipEnchanPopup::EquipEnchanPopup(EquipPtr equip)
    : Popup("EquipEnchanPopup"), model_(std::move(equip)), use_cash_(runePrice(model_->grade)) {
    showGradedName(text("text_name"), model_->name, model_->grade);
    setText("text_msg", equipGodLine(model_->god_type));
    addEquipIcon(*this, *model_, ICON_SCALE);
    // The rate is held as a fraction, so 0.25 is passed on as 25.
    setText("text_normal_rate", L::g("UI_TEXT.POPUP_ITEM_ENHANCE.RATE", GameData::town_effect.enhance_rate * 100));
    setText("text_rare_rate", L::g("UI_TEXT.POPUP_ITEM_ENHANCE.RATE", 100));
    setText("text_cash", Numeric::commaInt(use_cash_));
    update();

    onTap("btn_normal_enchan", &EquipEnchanPopup::enhanceForMedals);
    onTap("btn_rare_enchan", &EquipEnchanPopup::enhanceForRunes);
    onTap("btn_cancel", &EquipEnchanPopup::closePopup);
    listen(GameData::player, &EquipEnchanPopup::update);
}

void EquipEnchanPopup::update() {
    // Picks up the record now held under the same id; if there is none, the last known one stays
    // on show.
    if (EquipPtr held = GameData::getEquip(model_->id)) model_ = std::move(held);
    setText("text_level", "Lv.", model_->level);
    setText("text_cur_enchan", "Lv.", model_->level);
    setText("text_next_enchan", "Lv.", model_->level + 1.0);
    setText("text_medal", Numeric::commaInt(model_->enhance_cost));
    view_desc("cur", Equip::PRESENT_LEVEL);
    view_desc("next", Equip::NEXT_LEVEL);
    show("mc_next", model_->getEffectVector(Equip::NEXT_LEVEL).has_value());
    show("mc_capped", atLevelLimit());
    setText("text_capped", L::g("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_LEVEL", GameData::player.level + 1.0));
}

void EquipEnchanPopup::view_desc(std::string_view column, int kind) {
    auto effects = model_->getEffectVector(kind).value_or(std::vector<Equip::EffectRow>());
    // Exactly four rows keep the indexing below valid when there are fewer effects or none, and
    // rows left from an earlier level get overwritten.
    effects.resize(EFFECT_ROWS);
    for (int row = 1; row <= EFFECT_ROWS; ++row) {
        setText(cat("text_", column, "_name", row), effects[row - 1].label);
        setText(cat("text_", column, "_value", row), effects[row - 1].value);
    }
}

bool EquipEnchanPopup::atLevelLimit() const {
    return model_->level >= GameData::player.level;
}

// More than a test: it also tells the player which level is needed.
bool EquipEnchanPopup::refusesLevel() const {
    if (atLevelLimit()) tell("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_LEVEL", GameData::player.level + 1.0);
    return atLevelLimit();
}

void EquipEnchanPopup::enhanceForMedals() {
    if (refusesLevel()) return;
    if (GameData::player.medal < model_->enhance_cost) return tell("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_MEDAL");
    EquipLogic::enchan(model_->id, false);
}

void EquipEnchanPopup::enhanceForRunes() {
    // The level comes first, so that nobody is offered runes for a step that cannot be taken.
    if (refusesLevel() || CashItemPopup::offerRunesIfShortOf(use_cash_)) return;
    // The callback holds only the id and so does not need this dialog when the answer comes.
    ask(L::g("UI_TEXT.POPUP_ITEM_ENHANCE.ADVANCE_DO", use_cash_), [id = model_->id] { EquipLogic::enchan(id, true); });
}

}  // namespace gorvane
