#include "game/display/popup/BuildPopup.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"
#include "game/display/effect/CompleteEffect.h"
#include "game/display/object/CostCells.h"
#include "game/display/object/WorkState.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

/// Where the tutorial pointer expects the buttons.
constexpr Point PLACE{30, 270};

constexpr Color MET = Color::rgb(0x000000);
constexpr Color LEVEL_UNMET = Color::rgb(0xBD0707);
constexpr Color COST_UNMET = Color::rgb(0xFF0101);

bool canStart(const BuildBase& building, const Player& player) {
    return building.next_level != BuildBase::NO_UPGRADE && player.level >= building.next_req &&
           player.gold >= building.next_gold && player.mana >= building.next_mana &&
           player.medal >= building.next_medal;
}

bool exceedsStorage(const BuildBase& building, const Player& player) {
    return (building.next_gold > 0 && player.max_gold < building.next_gold) ||
           (building.next_mana > 0 && player.max_mana < building.next_mana);
}

}  // namespace

BuildPopup::BuildPopup() : Popup("BuildPopup") {
    fix_x = PLACE.x;
    fix_y = PLACE.y;
    onTap("btn_cancel", &BuildPopup::closePopup);
}

void BuildPopup::init(const BuildBasePtr& building) {
    model_ = building;
    onTap("btn_ok", &BuildPopup::confirm);
    listen(GameData::player.build_remain, &BuildPopup::update);
    update();
}

std::string BuildPopup::requirementText(const BuildBase& building) {
    if (building.next_level == BuildBase::NO_UPGRADE) return L::g("UI_TEXT.CONSTRUCTION.MAX_LEVEL");
    return L::g("UI_TEXT.CONSTRUCTION.LEVEL_REQUIRE", building.next_req);
}

void BuildPopup::update() {
    const Player& player = GameData::player;
    const WorkState state = workState(model_->idx, player.build_id, player.build_remain);
    gotoAndStop(static_cast<int>(state));
    showBuilding();
    setEnabled("btn_ok", state != WorkState::idle || canStart(*model_, player));
    gauge("mc_bar").ratio = workDone(player.build_remain, model_->getNextTime());
    switch (state) {
        case WorkState::idle: return showOffer();
        case WorkState::running:
            setText("text_remain", L::g("UI_TEXT.POPUP_BUILD.TEXT_CONSTRUCTING"), " (",
                    clockText(player.build_remain.count), ")");
            return setText("text_ok", L::g("UI_TEXT.POPUP_BUILD.TEXT_STOP"));
        case WorkState::finished:
            child<CompleteEffect>("mc_ani").playerLetter();
            return setText("text_ok", L::g("UI_TEXT.POPUP_BUILD.TEXT_COMPLETE"));
    }
}

void BuildPopup::showBuilding() {
    for (const char* icon : {"mc_icon", "mc_effect1", "mc_effect2"}) setFrame(icon, model_->idx);
    setText("text_name", model_->name);
    setText("text_level", "Lv. ", model_->level);
    setText("text_desc", model_->level == 0 ? model_->desc1 : model_->desc2);
    setText("text_require", requirementText(*model_));
    text("text_require").setColor(GameData::player.level >= model_->next_req ? MET : LEVEL_UNMET);
    setText("text_effect_name", model_->getEffectString());
    setText("text_curr_level", "Lv. ", model_->level);
    setText("text_curr_effect", model_->getCurrEffectStr());
    const bool highest = model_->next_level == BuildBase::NO_UPGRADE;
    show("mc_highest", highest);
    for (const char* part : {"mc_next", "mc_effect2"}) show(part, !highest);
    setText("text_next_level", "Lv. ", model_->next_level);
    setText("text_next_effect", model_->getNextEffectStr());
}

void BuildPopup::showOffer() {
    auto& costs = child<CostCells>("mc_costs");
    costs.setData(*model_, MET, COST_UNMET);
    costs.centerOn(bounds().center().x);
    show("mc_black", model_->next_level != BuildBase::NO_UPGRADE && exceedsStorage(*model_, GameData::player));
    setText("text_ok", L::g("UI_TEXT.POPUP_BUILD.TEXT_CONSTRUCT_DO"));
}

void BuildPopup::confirm() {
    closePopup();
    switch (static_cast<WorkState>(currentFrame())) {
        case WorkState::idle: return TownLogic::build(*model_);
        case WorkState::running:
            return ask(L::g("UI_TEXT.CONSTRUCTION.CONSTRUCTION_CANCEL_DO"), &TownLogic::buildCancel);
        case WorkState::finished:
            TempData::build_cur_idx = model_->idx;
            TempData::build_cur_effect = model_->curr_effect1;
            TempData::build_cur_next_effect = model_->next_effect1;
            return TownLogic::buildComp();
    }
}

}  // namespace gorvane
