#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Player.h"
#include "game/data/Records.h"
#include "game/data/TownEffect.h"

namespace gorvane {

class DungeonBase;
class EventModel;
class GambleModel;
class PlayerRaid;
class RaidBase;
class WarBase;
class WarPlayer;
struct InitData;

/// The store of the run: the reference tables, the player with their heroes and equipment, and the opponent lists.
/// Logic classes write their answers into it; everything reads it. Every lookup gives null for a miss.
class GameData {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    using DungeonList = std::vector<std::shared_ptr<DungeonBase>>;

    // The loaders of the reference pages. Each takes the whole answer and replaces its tables.
    static void buildBaseLoaded(const Xml& answer);
    static void heroLevelModelBaseLoaded(const Xml& answer);
    static void researchBaseLoaded(const Xml& answer);
    static void researchNumLoaded(const Xml& answer);
    static void cashItemBaseLoaded(const Xml& answer);
    static void heroModelLoaded(const Xml& answer);
    static void equipModelLoaded(const Xml& answer);
    static void dungeonBaseLoaded(const Xml& answer);
    static void eventDungeonBaseLoaded(const Xml& answer);
    static void guildwarRewardLoaded(const Xml& answer);

    // Templates.
    static BuildBasePtr getBuild(int idx);
    static ResearchBasePtr getResearch(int id);
    static ResearchNumModelPtr getResearchNum(int level);
    static HeroModelPtr getHeroModel(int id);
    static EquipModelPtr getEquipModel(int id);
    static CashItemBasePtr getCashItem(int id);
    /// Empty for a category or shop without items.
    static std::vector<CashItemBasePtr> getCashItemCategory(int category);
    static std::vector<CashItemBasePtr> getCashItemShop(int shop_type);
    static int getEquipImage(int model_id);
    /// -1 where the experience table has no row.
    static int getHeroNextExp(int grade, int level);
    static int getHeroPrevExp(int grade, int level);

    // The player.
    /// Takes the user-login answer; `init` completes the login once the rest of that answer has been taken.
    static void updatePlayerForStart(const Xml& answer);
    static void init();
    /// Takes an answer's `player`, if any: binds it, fires its signal, checks the quests and announces chocolates.
    static void updatePlayer(const Xml& answer);
    /// False, after saying why, until the tutorial is finished.
    static bool chk_tutorial();
    static void chkFacebookOpen();

    // Heroes.
    static HeroPtr getHero(int id);
    static HeroPtr addHero(const Xml& element, bool sort = true);
    static HeroPtr updateHero(const Xml& element);
    /// The equipment that the hero wears goes with it.
    static void removeHero(int id);
    static void removeHeroList(const std::vector<Xml>& elements);
    /// The army slot that holds the hero, or 0.
    static int getHeroDeployIdx(int id);
    static int getHeroDeployGodType(int /*id*/) { return 0; }

    // Equipment.
    static EquipPtr getEquip(int id);
    /// The piece is marked new unless `flag` is 1.
    static EquipPtr addEquip(const Xml& element, int flag = 0);
    static EquipPtr updateEquip(const Xml& element);
    static void removeEquip(int id);
    static void remove_new(int id);
    static void initEquipList(const Xml& answer);

    // Buildings, by their Korean names. An unknown name has no template, and its levels and grade are 1.
    static BuildBasePtr getBuildBase(std::string_view key);
    static int getBuildLevel(std::string_view key);
    static int getBuildOpenLevel(std::string_view key);
    /// The look, 1 to 3, that the building's level gives it.
    static int getBuildGrade(std::string_view key);
    /// A building without a row offers no upgrade.
    static void updateBuildNext(const std::vector<Xml>& rows);
    static void updateBuildCurr(const std::vector<Xml>& rows);
    static ResearchBasePtr updateResearch(const Xml& element);

    // Opponents, the war and the raid, each from a whole answer.
    static void updateBattleList(const Xml& answer);
    static void updateRevengeList(const Xml& answer);
    static void updateNpcList(const Xml& answer);
    static void updateWar(const Xml& answer);
    static void updateRaid(const Xml& answer);
    static void updateRaidPlayer(const Xml& answer);

    // The stages that are open to a player who has cleared `cleared`, highest first.
    static DungeonList getDungeonList(int cleared);
    static DungeonList getDungeonListNew(int cleared, int floor);
    static DungeonList getEventDungeonList(int cleared);

    // What the quest reach check asks.
    static bool chkHeroLevel(int level);
    /// Among the heroes of exactly that level, the most that share one grade.
    static int getEqualHeroCnt(int level);
    static int chkHeroGrade(int grade);
    // Goals of these four kinds are left to the server: the client never reports them reached.
    static int getDeployCnt() { return 0; }
    static int getDeployGradeCnt(int /*grade*/) { return 0; }
    static int getResearchRankTotal(int /*rank*/) { return 0; }
    static bool chkResearchRank(int /*rank*/) { return false; }

    // One object each for the whole run, so screens may register on them once.
    static InitData prop;
    static Player player;
    static TownEffect town_effect;
    static WarBase cur_war;
    static RaidBase raid;
    static PlayerRaid player_raid;
    static EventModel event;

    // The reference tables.
    static std::map<int, BuildBasePtr> build_map;
    static std::vector<BuildBasePtr> build_list;
    static std::vector<ResearchBasePtr> research_list;
    static std::map<int, ResearchBasePtr> research_map;
    static std::vector<ResearchNumModelPtr> research_num_list;
    static std::map<int, ResearchNumModelPtr> research_num_map;
    static std::map<int, HeroModelPtr> hero_model_map;
    static std::vector<HeroLevelModelPtr> hero_level_list;
    /// By grade, then by level.
    static std::map<int, std::map<int, HeroLevelModelPtr>> hero_level_map;
    static std::map<int, EquipModelPtr> equip_model_map;
    static std::vector<CashItemBasePtr> cash_item_list;
    static std::map<int, CashItemBasePtr> cash_item_map;
    static std::map<int, std::vector<CashItemBasePtr>> cash_item_category, cash_item_shop;
    static DungeonList dungeon_list, event_dungeon_list;
    static std::map<int, std::shared_ptr<DungeonBase>> dungeon_map, event_dungeon_map;
    static inline int dungeon_max_level = -1, event_dungeon_max_level = -1;
    static std::vector<std::shared_ptr<WarPlayer>> guildwar_reward_list;

    /// Deployed heroes first, by slot; then by descending grade and experience.
    static std::vector<HeroPtr> hero_list;
    static std::map<int, HeroPtr> hero_map;
    /// In the order of arrival.
    static std::vector<EquipPtr> equip_list;
    static std::map<int, EquipPtr> equip_map;
    /// The store's rune products.
    static std::vector<CashItemBasePtr> cash_item_shop_rune;

    // These three are absent until they have been loaded.
    static std::optional<std::vector<BattlePlayerPtr>> battle_list, revenge_list;
    static std::optional<std::vector<std::shared_ptr<GambleModel>>> gamble_list;

    static Updater battle_list_updater, revenge_list_updater;
    static inline int revenge_page = 0, revenge_max_page = 0;
    static inline bool revenge_chk = false;
    static inline int player_rank = 3, guild_rank = 3;

    static inline bool isNewCashItem = false;
    static inline bool fb_open = false;
    /// The notice page has been shown in this run.
    static inline bool notice_chk = false;

    // From the device login.
    static std::string guildwar_time, arena_time, battle_notice;
    static inline bool trade_item_enable = false;
    static std::string trade_item_url, trade_item_game_key, trade_item_reg_chk_url, trade_item_auth_url;

private:
    static void forgetEarlyBuildRows();
    static void takeRank(const Xml& answer);
    static void sortHeroes();
    static void applyEarlyBuildRows();
};

}  // namespace gorvane
