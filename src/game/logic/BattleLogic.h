#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/battle/BattleLog.h"
#include "platform/data/Xml.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

class BattleObject;
class Hero;

/// Sends every fight, turns its answer into the replay and the result hand-over, and loads the target lists. The entry
/// operations check nothing: that is up to the screen that launches the fight.
class BattleLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void pvp(int target);
    static void counter(int target, int counter_id);
    static void revenge(int target, int revenge_id);
    static void npc(int target);
    static void raid();
    static void dungeon(int level);
    static void eventDungeon(int level, int event_id);
    static void guild_war();

    static void loadBattleList();
    /// The reload at the end of the list's countdown.
    static void loadBattleListRe();
    static void refreshListWithAp();
    static void loadRevengeList(int page);

    /// Takes an accepted battle answer and opens the playback or the result. It leaves the loading window alone.
    static void battleLoaded(const Xml& answer);
    /// Takes a `levelup` element into `TempData`; without one the new level is 0 and there is no bundle.
    static void takeLevelUp(const Xml& levelup);
    static void battlePageEnded();
    /// Applies the player record and the quest progress that the answer held back.
    static void resultEnded();

    /// Empty when there is nothing to play.
    static inline std::vector<BattleLog> log_list;
    static inline std::vector<std::shared_ptr<BattleObject>> obj_list;
    /// As the players typed them.
    static inline std::string name1;
    static inline std::string name2;
    /// The sides' troop totals, which the playback lowers and raises.
    static inline int power1 = 0;
    static inline int power2 = 0;
    static inline int max_power1 = 0;
    /// The full length of both power bars.
    static inline int max_power = 0;
    static inline std::shared_ptr<Hero> aid_hero;
    /// The heroes who gained, as they were before the battle.
    static inline std::vector<std::shared_ptr<Hero>> reward_hero_list;
    static inline Updater result_end_updater;

private:
    static void takeReplay(const Xml& answer);
    static void takeHeroGains(const Xml& answer);
    static void battleListLoaded(const Xml& answer);
    static void revengeListLoaded(const Xml& answer);

    static inline Xml held_answer_;
};

}  // namespace gorvane
