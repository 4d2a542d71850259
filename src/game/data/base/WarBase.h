#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/data/RemainTimer.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

class BattlePlayer;
class WarBattle;
class WarPlayer;

/// The war between a declaring guild (`src`) and the one declared on (`target`), one of them the player's. An `id` of 0
/// means that none is known.
class WarBase : public Bean {
public:
    static constexpr int SLOT_COUNT = 7;

    /// A defender's `war_state`. Only the current one of a side can be attacked.
    enum DefenderState { CURRENT = 1, WAITING = 10, BEATEN = 100 };

    /// One place in a side's line of defence; a `player_id` of 0 leaves it empty.
    struct Slot {
        int player_id = 0;
        int amount = 0;
        int def_count = 0;
        int max_amount = 0;
    };

    using Slots = std::array<Slot, SLOT_COUNT>;
    using DefenderList = std::vector<std::shared_ptr<BattlePlayer>>;
    using DefenderMap = std::map<int, std::shared_ptr<BattlePlayer>>;
    using PlayerRows = std::vector<std::shared_ptr<WarPlayer>>;
    using BattleRows = std::vector<std::shared_ptr<WarBattle>>;

    WarBase();

    /// Binds the war, sets the clock of its state and fires the signal.
    void setData(const Xml& war) override;
    /// Forgets a war whose reward time has run out.
    void clearChk();
    /// Leads to the war's main page once the war is over.
    void onMove() const;

    int getWin() const;
    /// 0 undecided, 1 won, 2 lost.
    int getWinResult() const;

    void updateBattleList(const Xml& answer);
    void updateWarList();
    void updateInfo(const Xml& answer);
    void updateBattleLog(const Xml& answer);
    void updateOwnPlayer(const Xml& answer);
    void makeDefInfo();

    bool hasDefenders() const { return src_battle_list && target_battle_list; }
    /// The other side's defenders in slot order; empty until they are loaded.
    DefenderList getBattleList() const;
    DefenderList getAllyBattleList() const;

    /// Counts the defenders who have troops; call it before reading the totals.
    void chkRemain();
    /// The defeats that it takes to exhaust the side, a revive counting as a full set of defenders.
    int getAllyRemain() const;
    int getEnemyRemain() const;
    int getAllyRevive() const;
    int getEnemyRevive() const;

    /// Tag and name as HTML, escaped.
    std::string getAllyGuildName() const;
    std::string getEnemyGuildName() const;
    /// The tag as it was typed.
    const std::string& getGuildShort(int guild_id) const;

    int id = declareNode("id", &id);
    int src = declareNode("src", &src);
    int target = declareNode("target", &target);
    /// "Before", "OnWar" or "After".
    std::string state = declareNode("state", &state);
    /// "SrcWin" or "TargetWin".
    std::string result = declareNode("result", &result);
    Slots src_slots;
    Slots target_slots;
    std::string src_name = declareNode("src_name", &src_name, Written::name);
    std::string target_name = declareNode("target_name", &target_name, Written::name);
    std::string src_short = declareNode("src_short", &src_short);
    std::string target_short = declareNode("target_short", &target_short);
    int src_revive = declareNode("src_revive", &src_revive);
    /// The server spells it so.
    int src_max_revivie = declareNode("src_max_revivie", &src_max_revivie);
    int src_count = declareNode("src_count", &src_count);
    int target_revive = declareNode("target_revive", &target_revive);
    int target_max_revive = declareNode("target_max_revive", &target_max_revive);
    int target_count = declareNode("target_count", &target_count);

    std::optional<DefenderList> src_battle_list;
    std::optional<DefenderList> target_battle_list;
    /// By slot number, from 1.
    DefenderMap src_battle_map;
    DefenderMap target_battle_map;
    /// Both sides, by player id.
    DefenderMap battle_player_map;
    int src_remain = 0;
    int target_remain = 0;

    /// The ranking, best first.
    PlayerRows war_player_list;
    /// The log, newest first.
    BattleRows war_battle_list;
    /// The newest fights, for the map's ticker.
    BattleRows war_cur_battle_list;
    std::shared_ptr<WarPlayer> own_war_player;
    PlayerRows reward_list;
    PlayerRows def_list;

    /// The war has been seen running since it last ended.
    bool end_chk = false;
    RemainTimer update_remain;
    RemainTimer retry_update;

private:
    bool isOwnSideSrc() const;
    int totalOf(bool src_side) const;
    std::string guildNameOf(bool src_side) const;
    void awaitNextState(int remain);
    void enterRewardTime(int remain);
    void clear();
};

}  // namespace gorvane
