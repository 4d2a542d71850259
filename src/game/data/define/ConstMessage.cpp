/*
 * Turns a refusal code from the server into a text in the player's language. The table names the
 * codes for which a localised text is requested, and the lookup searches it from end to end on
 * each call. Any other code passes through unchanged, so a caller can show the result without
 * first checking whether the code is known.
 */
#include "game/data/define/ConstMessage.h"

#include <algorithm>
#include <string_view>

#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

// Spelled as the server spells them.
// clang-format off
constexpr std::string_view CODES[] = {
    "invalid_accecss", "not_enough_mine", "not_enough_ap", "not_enough_bp", "not_enough_medal", "need_deploy_unit",
    "max_count_hero", "hero_on_equip", "material_on_equip", "not_enough_cash", "invalid_item", "not_enough_item",
    "ap_is_full", "bp_is_full", "mine_is_full", "already_settle", "target_territory_small", "already_this_god",
    "no_upgrade_slot", "invalid_id", "not_exist_material", "max_level", "invalid_mix_condition", "invalid_owner",
    "not_enough_cube", "not_enough_gold", "no_search_name_recom", "no_user_exist", "invalid_event_reward",
    "no_user_event_info", "exist_user_name", "exist_special_char", "invalid_short_name", "already_in_guild",
    "exist_guild_name", "exist_shortcut", "exist_special_guild", "no_guild", "player_not_in_guild", "no_priv",
    "not_in_arena", "invalid_idx", "already_have_list", "not_exist_target", "do_not_have_arena", "invalid_user",
    "invalid_login", "invalid_access", "invalid_reward", "already_build_complete", "already_research_complete",
    "invalid_type", "not_enough_ticket", "not_enough_bonus", "no_recom_self", "not_enough_mana", "no_more_buy",
    "no_use_item", "not_enough_level", "invalid_level", "no_req_trade", "state_is_not_req_trade",
    "only_master_in_guild", "no_more_downgrade", "plz_wait_30_min", "max_member", "invalid_password",
    "already_req_trade", "not_enough_trade_point", "no_player_exist", "no_more_upgrade", "no_exist_user",
    "no_sec_guild_master", "no_delete_mail", "no_delete_record", "no_reward", "already_get_reward", "invalid_name",
    "no_god_selected", "invalid_data", "invalid_quest", "already_in_build", "max_level_build", "require_player_level",
    "not_in_build", "invalid_unit", "not_enough_unit", "invalid_hero", "already_in_research", "max_level_research",
    "not_in_research", "unable_to_summon", "unable_to_unsummon", "no_atk_protected", "no_more_summon",
    "max_count_equip", "no_trade_six_grade", "invalid_equip", "not_enough_left_enhance", "no_raid_info",
    "no_get_reward", "already_get_guild_reward", "no_get_guild_reward", "no_more_get_ap", "already_registered_for_sale",
    "not_enough_valut", "not_enough_tgold", "not_enough_tmana", "target_on_battle", "not_in_war", "cannot_attack_self",
    "player_guild_in_war", "target_guild_in_war", "invalid_guild", "hero_no_sell", "no_priv_declare", "dungeon_prepare",
    "max_gold", "not_enough_left_attack", "plz_wait_6_hour", "plz_wait_12_hour", "max_enhance", "no_raid",
    "not_enough_raid_coin",
};
// clang-format on

}  // namespace

std::string ConstMessage::getMessage(const std::string& code) {
    // The code itself ends the text key: "not_enough_ap" is in the table and asks for
    // "UI_TEXT.CONST_MESSAGE.not_enough_ap", while "foo" is not and comes back as "foo". The
    // comparison is exact, so an entry has to match the server's code letter for letter;
    // "invalid_accecss" and "invalid_access" are two separate entries. A new code needs both a
    // table entry and a text under its key, since without the entry the player sees the raw code.
    return std::ranges::count(CODES, code) > 0 ? L::g("UI_TEXT.CONST_MESSAGE." + code) : code;
}

}  // namespace gorvane
