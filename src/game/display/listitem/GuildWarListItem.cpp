/*
 * Shows a war defender's remaining troops at once and its marks once the portrait has landed.
 * setDataBattle passes the defender to the base class, which stores it as the model and calls
 * ani_end, directly or after the animation.
 */
#include "game/display/listitem/GuildWarListItem.h"

#include "game/data/BattlePlayer.h"
#include "game/data/base/WarBase.h"
#include "game/display/Screen.h"

namespace gorvane {

const ClipClass<GuildWarListItem> GUILD_WAR_LIST_ITEM("GuildWarListItem");

void GuildWarListItem::setDataBattle(const BattlePlayerPtr& defender, bool animate, int idx) {
    // The marks of an earlier defender would otherwise stay up during the animation.
    for (const char* mark : {"mc_clear", "mc_wait", "mc_crown"}) hide(mark);
    setText("text_hp", Numeric::percent(defender->amount, defender->max_amount));
    setGauge("bar_hp", defender->amount, defender->max_amount);
    ani_start(defender, defender->image, animate, idx);
}

void GuildWarListItem::ani_end() {
    show("mc_name_box");
    show("mc_crown", model->crown > 0);
    setFrame("mc_crown", model->crown);
    show("mc_wait", model->war_state == WarBase::WAITING);
    show("mc_clear", model->war_state == WarBase::BEATEN);
}

}  // namespace gorvane
