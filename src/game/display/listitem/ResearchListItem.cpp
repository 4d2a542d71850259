/*
 * Shows one troop's research state and opens its popup on a tap. setData binds the record and
 * fills what stays the same, while update reads the player's current research and redraws the
 * rest. setData does not call update, so the caller has to do it afterwards and again when the
 * research moves on.
 */
#include "game/display/listitem/ResearchListItem.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/object/WorkState.h"
#include "game/display/popup/ResearchPopup.h"

namespace gorvane {
namespace {

const ClipClass<ResearchListItem> RESEARCH_LIST_ITEM("ResearchListItem");

enum Frame { OPEN = 1, BUSY, CAPPED };

}  // namespace

ResearchListItem::ResearchListItem() : Clip("ResearchListItem") {
    onTap("btn_all", &ResearchListItem::select);
}

void ResearchListItem::setData(const ResearchBasePtr& research) {
    model = research;
    visible = model != nullptr;
    if (!model) return;
    setFrame("mc_army", model->army_type);
    setText("text_name", model->name);
}

void ResearchListItem::update() {
    if (!model) return;
    const Player& player = GameData::player;
    const WorkState state = workState(model->id, player.research_id, player.research_remain);
    // Work in progress or finished wins over the level check. When idle, level 5 under a player of
    // level 5 gives CAPPED, level 4 gives OPEN.
    gotoAndStop(state != WorkState::idle ? BUSY : model->level >= player.level ? CAPPED : OPEN);
    show("mc_deploy", player.chkDeploy(model->id));
    show("mc_ani", state == WorkState::running);
    show("mc_research_complete", state == WorkState::finished);
    gauge("mc_bar").ratio = workDone(player.research_remain, model->getNextTime());

    const std::string levels = cat(model->level, "/", player.level);
    // Reads the frame chosen above, so it has to follow gotoAndStop.
    if (currentFrame() == OPEN) {
        setHtml("text_level", "<font color='#ffffff'>", levels, "</font>");
    } else {
        setText("text_level", state == WorkState::running ? clockText(player.research_remain.count) : levels);
    }
    setText("text_amount", Numeric::commaInt(model->getAmount()));
    setText("text_level2", "Lv.", model->level);
}

void ResearchListItem::select() {
    // An id of 0 or less counts as no research. The troop being researched passes, so its own
    // popup still opens.
    const int busy_id = GameData::player.research_id;
    if (busy_id > 0 && busy_id != model->id) return tell("UI_TEXT.PAGE_RESEARCH.NOW_RESEARCH");
    PopupControl::open<ResearchPopup>()->init(model);
}

}  // namespace gorvane
