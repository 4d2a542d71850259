#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/common/data/RemainTimer.h"
#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// The logged-in player as the server last reported them. Screens register on it to redraw after every update, and its
/// countdowns ask the server for fresh data when they run out.
class Player : public Bean {
public:
    static constexpr int ARMY_SLOTS = 4;
    static constexpr int CUBE_TIERS = 4;
    static constexpr int MAX_HERO_SLOT_PURCHASES = 4;
    /// How long before its start an arena season or a raid boss is announced.
    static constexpr int NOTICE_SECONDS = 7200;

    /// The values of `arena_state`. A player who has finished waits for the next season.
    enum ArenaState { ARENA_OUTSIDE, ARENA_FIGHTING, ARENA_REWARD_WAITS, ARENA_FINISHED };

    Player();

    /// Binds a `player` element.
    void setData(const Xml& element) override;
    /// Binds a `player_cube` element.
    void setCubeData(const Xml& cubes);
    void setCubeCount(int tier, int count);
    // These three take the whole answer.
    void setArenaData(const Xml& answer);
    void setRecom(const Xml& answer);
    void setEvent(const Xml& answer);

    /// Writes the levels in `build` and `research` into their templates.
    void initBuild() const;
    void initResearch() const;

    int getCubeCount(int tier) const;
    int getCubeBonus(int tier) const;
    /// Seconds of battle protection left, never below 0; -1 when there was none.
    int getOnBattleRemain() const;
    int getGodBonusLevel() const;
    /// Whether the first-purchase bonus of a store product is still to be had.
    bool hasFirstPurchaseBonus(int product_id) const;
    /// Shows the attacks suffered since they were last shown.
    void chk_and_view_report();

    /// The id of the hero in an army slot; 0 when it is empty.
    int getDeployIdx(int slot) const;
    HeroPtr getDeployHero(int slot) const;
    int getModelId(int slot) const;
    /// The army slot that holds a hero, or 0.
    int getIdxheroId(int hero_id) const;
    /// The same in reverse, as a descending sort key: 4 for slot 1, 1 for slot 4, else 0.
    int getOrderIdxheroId(int hero_id) const;
    /// Whether any hero is deployed.
    bool chkArmy() const;
    int getTotalAmount() const;
    /// Notes the troops of the deployed heroes, for `chkDeploy` to answer from.
    void chkDeployUnit();
    bool chkDeploy(int unit) const;

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name, Written::name);
    int level = declareNode("level", &level);
    int exp = declareNode("exp", &exp);
    int prev_exp = declareNode("prev_exp", &prev_exp);
    int next_exp = declareNode("next_exp", &next_exp);
    int next_exp2 = declareNode("next_exp2", &next_exp2);
    int god = declareNode("god", &god);
    int territory = declareNode("territory", &territory);
    int win = declareNode("win", &win);
    int lose = declareNode("lose", &lose);
    int guild_id = declareNode("guild_id", &guild_id);
    std::string guild_name = declareNode("guild_name", &guild_name, Written::name);
    int tutorialed = declareNode("tutorialed", &tutorialed);

    int gold = declareNode("gold", &gold);
    int max_gold = declareNode("max_gold", &max_gold);
    int mana = declareNode("mana", &mana);
    int max_mana = declareNode("max_mana", &max_mana);
    int medal = declareNode("medal", &medal);
    int cash = declareNode("cash", &cash);
    int chocolate = declareNode("chocolate", &chocolate);
    int chocolate_state = declareNode("chocolate_state", &chocolate_state);
    /// What waits in the mines.
    int tgold = declareNode("tgold", &tgold);
    int max_tgold = declareNode("max_tgold", &max_tgold);
    int tmana = declareNode("tmana", &tmana);
    int max_tmana = declareNode("max_tmana", &max_tmana);
    int ap = declareNode("ap", &ap);
    int max_ap = declareNode("max_ap", &max_ap);
    int bp = declareNode("bp", &bp);
    int max_bp = declareNode("max_bp", &max_bp);

    /// The building levels, two digits each.
    std::string build = declareNode("build", &build);
    int build_id = declareNode("build_id", &build_id);
    /// The research levels, two digits each.
    std::string research = declareNode("research", &research);
    int research_id = declareNode("research_id", &research_id);

    int deploy1 = declareNode("deploy1", &deploy1);
    int deploy2 = declareNode("deploy2", &deploy2);
    int deploy3 = declareNode("deploy3", &deploy3);
    int deploy4 = declareNode("deploy4", &deploy4);
    int deploy_level1 = declareNode("deploy_level1", &deploy_level1);
    int deploy_level2 = declareNode("deploy_level2", &deploy_level2);
    int deploy_level3 = declareNode("deploy_level3", &deploy_level3);
    int deploy_level4 = declareNode("deploy_level4", &deploy_level4);
    int deploy_model1 = declareNode("deploy_model1", &deploy_model1);
    int deploy_model2 = declareNode("deploy_model2", &deploy_model2);
    int deploy_model3 = declareNode("deploy_model3", &deploy_model3);
    int deploy_model4 = declareNode("deploy_model4", &deploy_model4);
    /// The army slot lent to the guild, or 0.
    int deploy_select = declareNode("deploy_select", &deploy_select);

    int count_hero = declareNode("count_hero", &count_hero);
    int count_equip = declareNode("count_equip", &count_equip);
    /// Hero slot expansions bought.
    int hero_cnt = declareNode("hero_cnt", &hero_cnt);
    int gacha_point = declareNode("gacha_point", &gacha_point);
    int unread_mail = declareNode("unread_mail", &unread_mail);
    int unread_record = declareNode("unread_record", &unread_record);
    int dungeon = declareNode("dungeon", &dungeon);
    std::string attendance = declareNode("attendance", &attendance);
    double attendance_time = declareNode("attendance_time", &attendance_time);
    double attendance_check = declareNode("attendance_check", &attendance_check);
    int can_attendance = declareNode("can_attendance", &can_attendance);
    int review_event = declareNode("review_event", &review_event);
    int cash_event = declareNode("cash_event", &cash_event);
    int on_battle_remain = declareNode("on_battle_remain", &on_battle_remain);
    std::string report = declareNode("report", &report);

    RemainTimer ap_update_remain, bp_update_remain;
    RemainTimer build_remain, research_remain;
    RemainTimer tgold_update_remain, tmana_update_remain;
    RemainTimer arena_next_remain, arena_end_remain;
    RemainTimer listup_remain;

    bool arena_on = false;
    std::string arena_name;
    double arena_start_at = 0, arena_end_at = 0;
    int arena_state = ARENA_OUTSIDE;
    int arena_next = 0, arena_end_next = 0;
    int arena_win = 0, arena_lose = 0, arena_goal_win = 0, arena_goal_lose = 0;
    std::string arena_reward, arena_next_reward;
    std::vector<BattlePlayerPtr> arena_list;

    int cube_bonus = 0, cube_bonus2 = 0, cube_bonus3 = 0, cube_bonus4 = 0;

    int cur_recom = 0, max_recom = 0;
    bool is_recom = false;
    std::string first_cash;

    int event_coin = 0, event_acc_coin = 0, event_dungeon = 0, event_rank = 0;

    // The totals of the attack reports that have not been shown yet.
    int attacked_cnt = 0, lose_cnt = 0, lost_territory = 0, lost_gold = 0, lost_mana = 0;

    /// Battle requests go out only while this is 0.
    int battle_state = 0;

private:
    void setCountdowns(const Xml& element);
    void setArenaSeason(const Xml& arena);
    void addReport();
    std::vector<HeroPtr> deployedHeroes() const;

    std::array<int, CUBE_TIERS> cube_counts_{};
    std::vector<int> deployed_units_;
    double update_time_ = 0;
};

}  // namespace gorvane
