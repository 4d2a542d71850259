/*
 * Describes one fight of the current war from the viewpoint of the player's guild. Which guild
 * attacked decides the two short names, and whether that was the player's guild decides the
 * background and wording.
 */
#include "game/display/listitem/GuildWarRecordListItem.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/WarBattle.h"
#include "game/display/Screen.h"

namespace gorvane {

void GuildWarRecordListItem::setData(const std::shared_ptr<WarBattle>& battle) {
    const WarBase& war = GameData::cur_war;
    const bool by_src = battle->byDeclaringGuild();
    // True when both sides of the comparison agree. If the player's guild is the target and the
    // target attacked, both are false, so the attack is still ours.
    const bool ours = by_src == (war.src == GameData::player.guild_id);
    const std::string outcome = L::g(ours ? "UI_TEXT.PAGE_ARENA.TEXT_WIN" : "UI_TEXT.PAGE_ARENA.TEXT_LOSE");
    setFrame("mc_bg", ours ? 1 : 2);
    setText("text_state", L::g(ours ? "UI_TEXT.PAGE_GUILDWAR.TEXT_ATTACK" : "UI_TEXT.PAGE_GUILDWAR.TEXT_DEFENCE"));
    // A result of 1 is a win for the attacker, so it reads as a win when ours is true and as a
    // loss otherwise. Other results leave the field blank.
    setText("text_result", battle->result == 1 ? "(" + outcome + ")" : "");
    setText("text_time", timeOfDayText(battle->create_at));
    setText("text_sshort", "[", by_src ? war.src_short : war.target_short, "]");
    setText("text_tshort", "[", by_src ? war.target_short : war.src_short, "]");
    setText("text_ally_level", "Lv.", battle->src_level);
    setText("text_ally_name", battle->src_name);
    setText("text_enemy_level", "Lv.", battle->target_level);
    setText("text_enemy_name", battle->target_name);
}

}  // namespace gorvane
