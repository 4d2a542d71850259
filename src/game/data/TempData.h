#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Records.h"
#include "game/data/battle/ReviveRecord.h"

namespace gorvane {

class EventRewardBase;
class GuildMember;
class Quest;
struct Point;

/// The board on which a screen or a logic class leaves a selection, an outcome or a pending effect for the next one.
/// Whoever consumes a value that must not be used twice resets it.
class TempData {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    // Onboarding.
    static inline std::string player_name;
    /// The scripted opening battle is running.
    static inline bool game_start = false;

    // Heroes and army.
    static inline HeroPtr selected_hero;
    static inline std::vector<HeroPtr> selected_comp_material;
    static inline HeroPtr selected_material_hero;
    static inline std::string selected_deploy_type;
    static inline int selected_deploy_idx = 0;
    static inline HeroPtr selected_deploy_hero;
    /// The slot sent with the support-army request.
    static inline int deploy_idx = 0;
    /// 1 while the deploy page is shown.
    static inline int deploy_state = 0;
    /// A hero's id and level before a composition.
    static inline int hero_comp_id = 0, hero_comp_level = 0;
    /// 1 normal, 2 reversed, 3 most recent first.
    static inline int hero_sort_status = 1;

    // Town.
    static inline int build_cur_idx = 0;
    static inline double build_cur_effect = 0, build_cur_next_effect = 0;
    static inline int research_cur_id = 0;
    static inline int mine_collect_value = 0;
    static inline bool settle_levelup = false;
    static inline std::shared_ptr<Quest> open_quest;

    // Before a battle.
    static inline BattlePlayerPtr select_battle_player;
    /// 1 another player or the guild war, 2 a computer opponent or the raid, 3 revenge, 4 counter-attack.
    static inline int battle_type = 0;
    /// 1 the open field, 10 labyrinth, event and guild war, 20 raid.
    static inline int battle_bg_type = 0;
    static inline int battle_list_selected_id = 0;
    static inline bool battle_refresh = false, revenge_refresh = false;

    // A battle's outcome.
    /// The result view to show, such as "victory" or "raid_defeat".
    static inline std::string result_state;
    static inline RewardedPtr battle_rewarded;
    static inline int battle_territory = 0;
    /// The player's new level, or 0.
    static inline int levelup = 0;
    static inline int levelup_ap = 0, levelup_max_ap = 0;
    static inline RewardedPtr levelup_rewarded;
    static inline int player_cur_exp = 0, player_max_exp = 0;
    static inline bool view_hero_exp = false;
    /// By army slot.
    static inline std::map<int, ReviveRecord> battle_revive;
    static inline bool battle_revive_view = false;
    static inline bool result_card_state = false;

    // Labyrinth.
    static inline bool in_tartaros = false;
    static inline int taros_new_exp = 0, taros_new_point = 0, taros_gold = 0, taros_mana = 0;
    static inline bool skip_taros = false;

    // Arena.
    static inline bool in_arena = false;
    static inline bool arena_reward_view = false;
    /// The search for an opponent runs, and the tabs ignore touches.
    static inline bool arena_progress_lock = false;

    // Raid.
    static inline bool is_raid_battle = false;
    static inline int raid_damage = 0, raid_total_damage = 0, raid_coin = 0;
    /// While a raid battle is under way, the raid's end is left in `raid_end_state` for the result page.
    static inline bool raid_battle_in_state = false;
    static inline bool raid_end_state = false;

    // Guild, guild war and referral.
    static inline bool in_guild_war = false;
    /// While a war battle is under way, the war's end and the enemy's revival are left for the result page.
    static inline bool guildwar_in_state = false;
    static inline bool guildwar_end_pop = false, guildwar_revive = false;
    static inline int selected_support_id = 0;
    static inline std::shared_ptr<GuildMember> selected_supporter;
    static inline int guild_trade_reward = 0;
    /// Where on the stage the trade button was pressed.
    static std::optional<Point> trade_effect_point;
    static inline std::shared_ptr<EventRewardBase> event_reward;

    // Shop and equipment.
    static inline CashItemBasePtr buy_cash_item;
    /// The tab that the shop must open on, once.
    static inline std::optional<std::string> shop_tab;
    static inline std::string last_key_shop;
    static inline EquipPtr mix_equip;
    static inline bool first_buy_event_chk = false;
};

}  // namespace gorvane
