/*
 * Puts the shared game state back to its starting values. The statics are plain globals that
 * outlive a screen or a battle, so they are listed here one by one. A static that is added to the
 * class has to be named here too, or its value survives reset().
 */
#include "game/data/TempData.h"

#include "platform/base/Renew.h"
#include "platform/display/Geometry.h"

namespace gorvane {

// Defined here and not inline in the header, which only declares Point; an optional needs the
// complete type.
std::optional<Point> TempData::trade_effect_point;

void TempData::reset() {
    renew(player_name, game_start, selected_hero, selected_comp_material, selected_material_hero, selected_deploy_type,
          selected_deploy_idx, selected_deploy_hero, deploy_idx, deploy_state, hero_comp_id, hero_comp_level,
          build_cur_idx, build_cur_effect, build_cur_next_effect, research_cur_id, mine_collect_value, settle_levelup,
          open_quest, select_battle_player, battle_type, battle_bg_type, battle_list_selected_id, battle_refresh,
          revenge_refresh, result_state, battle_rewarded, battle_territory, levelup, levelup_ap, levelup_max_ap,
          levelup_rewarded, player_cur_exp, player_max_exp, view_hero_exp, battle_revive, battle_revive_view,
          result_card_state, in_tartaros, taros_new_exp, taros_new_point, taros_gold, taros_mana, skip_taros, in_arena,
          arena_reward_view, arena_progress_lock, is_raid_battle, raid_damage, raid_total_damage, raid_coin,
          raid_battle_in_state, raid_end_state, in_guild_war, guildwar_in_state, guildwar_end_pop, guildwar_revive,
          selected_support_id, selected_supporter, guild_trade_reward, trade_effect_point, event_reward, buy_cash_item,
          shop_tab, last_key_shop, mix_equip, first_buy_event_chk);
    // Set by hand because its starting value is 1, not zero.
    hero_sort_status = 1;
}

}  // namespace gorvane
