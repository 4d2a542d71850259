/*
 * Fills one row in any of three tables, where the mode picks the frame and the source of each
 * column.
 */
#include "game/display/listitem/GuildWarRankListItem.h"

#include "game/data/base/WarBase.h"
#include "game/data/model/WarPlayer.h"
#include "game/display/Screen.h"

namespace gorvane {

void GuildWarRankListItem::setData(const WarPlayer& player, Mode mode) {
    // Ranks 1 to 3 get a medal in the attack and reward tables. Rank 0 or 4 gets none, nor does
    // any row in the line of defence.
    const bool medalled = mode != DEFENCE && player.rank >= 1 && player.rank <= 3;
    gotoAndStop(mode);
    show("mc_bg", medalled);
    show("mc_symbol", medalled);
    setFrame("mc_symbol", player.rank);
    if (mode == REWARD) {
        setText("text_rank", player.reward_rank);
        setText("text_reward", player.reward);
        return;
    }
    setFrame("mc_outline", player.guild_id == GameData::player.guild_id ? 1 : 2);
    setText("text_rank", mode == ATTACK ? player.rank : player.order);
    setText("text_level", player.level);
    // Guild and player names are escaped because the field is parsed as HTML; a "<" in a name
    // would otherwise be read as markup.
    setHtml("text_name", "[", escapeHtml(GameData::cur_war.getGuildShort(player.guild_id)), "] ",
            "<font color='#FFFFFF'>", escapeHtml(player.name), "</font>");
    setText("text_damage", mode == ATTACK ? Numeric::commaInt(player.point) : toText(player.def));
}

}  // namespace gorvane
