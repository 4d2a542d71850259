/*
 * Lists the guild mates whose hero can be borrowed and records the tapped one in TempData for the
 * battle. At most one row is selected, and tapping it again clears the choice. The base
 * constructor has already cleared TempData, which matches selected_ starting as null.
 */
#include "game/display/popup/guild/SupportPopup.h"

#include "game/display/Screen.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {

SupportPopup::SupportPopup() : BattleStartPopup("SupportPopup") {
    fix_x = 0;
    fix_y = 93;
    auto candidates = GuildLogic::roster();
    std::erase_if(candidates, [](const auto& member) { return member->support_hero_model <= 0 || member->isPlayer(); });
    setText("text_cur_member", candidates.size());
    setText("text_max_member", GuildLogic::guild.max_member);
    show("mc_view_blank", candidates.empty());
    rows_.show(std::move(candidates), &SupportListItem::setData);
}

std::shared_ptr<SupportListItem> SupportPopup::makeRow() {
    auto row = std::make_shared<SupportListItem>();
    row->onTap("", [this, &tapped_row = *row] { toggle(tapped_row); });
    return row;
}

void SupportPopup::toggle(SupportListItem& row) {
    if (row.battle_lock) return;
    if (selected_) selected_->hide("mc_selected");
    // The old mark is hidden before this change. On a repeat tap the old row and the tapped row
    // are the same, so it ends unmarked.
    selected_ = selected_ == &row ? nullptr : &row;
    row.show("mc_selected", selected_ != nullptr);
    TempData::selected_supporter = selected_ ? row.model : nullptr;
    TempData::selected_support_id = selected_ ? row.model->player_id : 0;
}

}  // namespace gorvane
