/*
 * Fills a building row from its record and the player's current construction, then opens popups
 * from its buttons. The building's work state is compared once, and the result picks the clip's
 * frame and whether costs or progress are filled in. The record is kept for the later tap, so
 * setData has to run before select can.
 */
#include "game/display/listitem/BuildListItem.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"
#include "game/display/object/CostCells.h"
#include "game/display/object/WorkState.h"
#include "game/display/popup/BuildPopup.h"
#include "game/display/popup/item/CashItemPopup.h"

namespace gorvane {
namespace {

constexpr Color MET = Color::rgb(0xFFFFFF);
constexpr Color UNMET = Color::rgb(0xFF533C);

}  // namespace

BuildListItem::BuildListItem() : Clip("BuildListItem") {
    onTap("btn_all", &BuildListItem::select);
    onTap("btn_speed", [] {
        if (GameData::chk_tutorial()) PopupControl::open<CashItemPopup>(CashItemPopup::BUILD_SPEED_UPS);
    });
}

void BuildListItem::setData(const BuildBasePtr& building) {
    model = building;
    const Player& player = GameData::player;
    setFrame("mc_icon", model->idx);
    setText("text_name", model->name);
    setText("text_desc", model->level == 0 ? model->desc1 : model->desc2);
    setText("text_level", "Lv. ", model->level);
    setText("text_require", BuildPopup::requirementText(*model));
    text("text_require").setColor(player.level >= model->next_req ? MET : UNMET);

    const WorkState state = workState(model->idx, player.build_id, player.build_remain);
    // The state's numeric value is the frame number, so WorkState and the clip's frames must keep
    // the same order.
    gotoAndStop(static_cast<int>(state));
    if (state == WorkState::idle) child<CostCells>("mc_costs").setData(*model, MET, MET);
    if (state == WorkState::running) {
        gauge("mc_bar").ratio = workDone(player.build_remain, model->getNextTime());
        setText("text_remain", L::g("UI_TEXT.CONSTRUCTION.NOW_CONSTRUCT"), " (", clockText(player.build_remain.count),
                ")");
    }
}

void BuildListItem::select() {
    const int busy_id = GameData::player.build_id;
    // A build_id of 0 means that nothing is under construction. With building 7 under way, a tap
    // on 7 still opens its popup, but a tap on 3 gets the message.
    if (busy_id != 0 && busy_id != model->idx) return tell("UI_TEXT.CONSTRUCTION.NOW_CONSTRUCTION");
    PopupControl::open<BuildPopup>()->init(model);
}

}  // namespace gorvane
