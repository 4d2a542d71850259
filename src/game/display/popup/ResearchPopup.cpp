/*
 * Runs one dialog through the idle, running and finished states of a research, with a fourth view
 * for one at its level cap. init must come first, since the other methods read model_. It either
 * draws the capped view once or hooks update to the player and the research clock. update turns
 * the state into a frame, and confirm later reads that frame back to choose the action.
 */
#include "game/display/popup/ResearchPopup.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/effect/CompleteEffect.h"
#include "game/display/object/WorkState.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

// Must differ from the WorkState values, because confirm casts the current frame back to a
// WorkState and has no case for the cap.
constexpr int CAPPED_FRAME = 4;
constexpr Color MET = Color::rgb(0xFFFFFF);
constexpr Color UNMET = Color::rgb(0xBD0707);

}  // namespace

ResearchPopup::ResearchPopup() : Popup("ResearchPopup") {
    onTap("btn_cancel", &ResearchPopup::closePopup);
    onTap("btn_simple", [] { PopupControl::open<CashItemPopup>(CashItemPopup::RESEARCH_SPEED_UPS); });
}

void ResearchPopup::init(const ResearchBasePtr& research) {
    model_ = research;
    // A research at the cap on opening gets no listeners and no btn_ok handler, so its view stays
    // as first drawn.
    if (capped()) {
        gotoAndStop(CAPPED_FRAME);
        return showTroop();
    }
    onTap("btn_ok", &ResearchPopup::confirm);
    listen(GameData::player.research_remain, &ResearchPopup::update);
    listen(GameData::player, &ResearchPopup::update);
    update();
}

bool ResearchPopup::capped() const {
    // With the player at level 10, a research of level 9 may still rise to 10, but one of level 10
    // may not.
    return model_->level >= GameData::player.level;
}

void ResearchPopup::update() {
    const Player& player = GameData::player;
    const WorkState state = workState(model_->id, player.research_id, player.research_remain);
    // The cap replaces only the idle frame. Running or finished work keeps its own, so that it can
    // still be stopped or collected.
    gotoAndStop(state == WorkState::idle && capped() ? CAPPED_FRAME : static_cast<int>(state));
    showTroop();
    // Undoes an earlier showOffer that disabled the button for want of mana; stopping and
    // completing do not depend on mana.
    setEnabled("btn_ok", true);
    gauge("mc_bar").ratio = workDone(player.research_remain, model_->getNextTime());
    switch (state) {
        case WorkState::idle: return showOffer();
        case WorkState::running:
            setText("text_remain", L::g("UI_TEXT.POPUP_RESEARCH.TEXT_ING"), " (",
                    clockText(player.research_remain.count), ")");
            return setText("text_ok", L::g("UI_TEXT.POPUP_RESEARCH.TEXT_STOP"));
        case WorkState::finished:
            child<CompleteEffect>("mc_ani").playerLetter();
            return setText("text_ok", L::g("UI_TEXT.POPUP_RESEARCH.TEXT_COMPLETE"));
    }
}

void ResearchPopup::showTroop() {
    const int amount = model_->getAmount();
    setFrame("mc_army", model_->army_type);
    setFrame("mc_god", model_->god_type);
    setText("text_name", model_->name);
    setText("text_level", "Lv. ", model_->level);
    setText("text_amount", Numeric::commaInt(amount));
    // The bonus is what the amount has above its base: 1,250 over a base of 1,000 shows 250.
    setHtml("text_bonus", L::g("UI_TEXT.POPUP_RESEARCH.DESC_BONUS",
                               Numeric::commaInt(toInt(static_cast<double>(amount) - model_->getBaseAmount()))));
    setText("text_curr_level", "Lv.", model_->level);
    setText("text_curr_effect", Numeric::commaInt(amount));
    show("mc_next", !capped());
    if (capped()) return;
    setText("text_next_level", "Lv.", model_->level + 1);
    setText("text_next_effect", Numeric::commaInt(model_->getAmount(model_->level + 1)));
}

void ResearchPopup::showOffer() {
    // Mana equal to the cost is enough.
    const bool affordable = GameData::player.mana >= model_->getUseMana();
    setEnabled("btn_ok", affordable);
    setFrame("mc_cost_ground", affordable ? 1 : 2);
    setText("text_mana", Numeric::commaInt(model_->getUseMana()));
    text("text_mana").setColor(affordable ? MET : UNMET);
    setText("text_time", clockText(model_->getUseTime()));
    setText("text_ok", L::g("UI_TEXT.POPUP_RESEARCH.TEXT_RESEARCH"));
}

void ResearchPopup::confirm() {
    closePopup();
    switch (static_cast<WorkState>(currentFrame())) {
        case WorkState::idle: return TownLogic::research(*model_);
        case WorkState::running:
            return ask(L::g("UI_TEXT.POPUP_RESEARCH.RESEARCH_CANCEL_DO"), &TownLogic::researchCancel);
        // researchComp takes no argument, so the id of the completed research is left in TempData
        // before the call.
        case WorkState::finished: TempData::research_cur_id = model_->id; return TownLogic::researchComp();
    }
}

}  // namespace gorvane
