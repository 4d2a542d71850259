#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/data/RemainTimer.h"
#include "platform/data/Xml.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

class BattlePlayer;
class RaidLog;

/// The world boss, its phase and the clock to the next one. Screens follow the countdowns; the record never fires.
class RaidBase : public Updater {
public:
    /// The results of `chk_progress`.
    enum Progress { NOTHING = 0, BOSS_ALIVE = 1, PHASE_OVER = 2, NEXT_BOSS_SOON = 3, FIRST_BOSS_SOON = 4 };

    /// The opponent id under which the boss enters the versus card.
    static constexpr int BOSS_TARGET_ID = 9000;

    RaidBase();

    void setData(const Xml& raid);
    /// Forgets the raid. The countdowns run on and keep their listeners.
    void clear();
    int chk_progress() const;
    /// Whole percent; at least 1 while the boss stands.
    int getCurHp() const;
    /// Builds `battle_boss`, provided that the boss is known.
    void setBoss();
    void updateBossInfo(const Xml& answer);
    /// Opens the end notice.
    void onEnd() const;

    int id = 0;
    int seq = 0;
    /// "none", "boss", "boss_end" or "reward".
    std::optional<std::string> event_type;
    std::string event_notice;
    std::string event_title;
    int event_hp = 0;
    int event_hp_max = 0;
    std::string next_type;
    double next_remain = 0;

    int boss_id = 0;
    int boss_level = 0;
    int npc_id1 = 0;
    int npc_id2 = 0;
    int npc_id3 = 0;
    int npc_level1 = 0;
    int npc_level2 = 0;
    int npc_level3 = 0;

    std::shared_ptr<BattlePlayer> rank1;
    std::shared_ptr<BattlePlayer> rank2;
    std::shared_ptr<BattlePlayer> rank3;
    std::vector<std::shared_ptr<BattlePlayer>> top3_list;
    std::optional<std::vector<std::shared_ptr<RaidLog>>> log_list;
    std::shared_ptr<BattlePlayer> battle_boss;

    RemainTimer update_remain;
    RemainTimer retry_update;

private:
    void takePhase(const Xml& event);
    void takeNextPhase(const Xml& next);
    void takeTopThree(const Xml& player_list);
};

}  // namespace gorvane
