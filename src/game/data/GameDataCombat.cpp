/*
 * Holds the stages, the opponents, the war and the raid. Stages are sorted by descending level
 * when they are loaded, and the stage queries filter copies of those lists, so their results keep
 * that order. Opponent lists are replaced whole, after which their updater is told. The war and
 * the raids are single objects that are filled in place, so references to them stay good.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/BattlePlayer.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/EventModel.h"
#include "game/data/model/PlayerRaid.h"
#include "game/data/model/WarPlayer.h"

namespace gorvane {
namespace {

constexpr int FLOORS = 4;
// Floor 1 spans levels 1 to 30, and floor 4 spans 91 to 120.
constexpr int STAGES_PER_FLOOR = 30;

/// Highest level first.
GameData::DungeonList readStages(const Xml& answer) {
    auto stages = bindAll<DungeonBase>(answer.rows("dungeon_model_list", "dungeon_model"));
    std::ranges::stable_sort(stages, std::greater{}, &DungeonBase::level);
    return stages;
}

int highestLevel(const GameData::DungeonList& stages) {
    // Relies on the order that readStages gives: the first stage has the highest level. An empty
    // table gives -1.
    return stages.empty() ? -1 : stages.front()->level;
}

/// Those that have been cleared, and the one after them.
GameData::DungeonList openStages(GameData::DungeonList stages, int cleared) {
    // With `cleared` at 5, level 6 stays because 6 - 1 is not above 5, and level 7 goes. The list
    // came by value, so the stored one keeps its stages.
    std::erase_if(stages, [cleared](const auto& stage) { return stage->level - 1 > cleared; });
    return stages;
}

}  // namespace

WarBase GameData::cur_war;
RaidBase GameData::raid;
PlayerRaid GameData::player_raid;
EventModel GameData::event;
GameData::DungeonList GameData::dungeon_list, GameData::event_dungeon_list;
std::map<int, std::shared_ptr<DungeonBase>> GameData::dungeon_map, GameData::event_dungeon_map;
std::vector<std::shared_ptr<WarPlayer>> GameData::guildwar_reward_list;
std::optional<std::vector<BattlePlayerPtr>> GameData::battle_list, GameData::revenge_list;
Updater GameData::battle_list_updater, GameData::revenge_list_updater;

void GameData::dungeonBaseLoaded(const Xml& answer) {
    dungeon_list = readStages(answer);
    dungeon_map = indexBy(dungeon_list, &DungeonBase::level);
    dungeon_max_level = highestLevel(dungeon_list);
}

void GameData::eventDungeonBaseLoaded(const Xml& answer) {
    event_dungeon_list = readStages(answer);
    // List and map share the stage objects, so the mark is seen through both.
    for (const auto& stage : event_dungeon_list) stage->is_event = true;
    event_dungeon_map = indexBy(event_dungeon_list, &DungeonBase::level);
    event_dungeon_max_level = highestLevel(event_dungeon_list);
}

void GameData::guildwarRewardLoaded(const Xml& answer) {
    guildwar_reward_list.clear();
    for (const Xml& row : answer.rows("war_reward_list", "war_reward")) {
        // The reference holds until the next emplace_back, which may move the elements; it is used
        // up within this pass.
        const auto& reward = guildwar_reward_list.emplace_back(std::make_shared<WarPlayer>());
        reward->setRewardData(row.integer("id"), row.text("text1"), row.text("text2"));
    }
    std::ranges::stable_sort(guildwar_reward_list, {}, &WarPlayer::rank);
}

GameData::DungeonList GameData::getDungeonList(int cleared) {
    return openStages(dungeon_list, cleared);
}

GameData::DungeonList GameData::getDungeonListNew(int cleared, int floor) {
    // A floor outside 1 to 4 has no stages.
    if (floor < 1 || floor > FLOORS) return {};
    DungeonList stages = getDungeonList(cleared);
    const int top = floor * STAGES_PER_FLOOR;
    // Floor 2 has a top of 60 and keeps levels 31 to 60; level 30 belongs to floor 1. With
    // `cleared` at 40, levels 41 down to 31 are left.
    std::erase_if(stages,
                  [top](const auto& stage) { return stage->level > top || stage->level <= top - STAGES_PER_FLOOR; });
    return stages;
}

GameData::DungeonList GameData::getEventDungeonList(int cleared) {
    // A table with a single event stage counts as having none, whatever has been cleared.
    return event_dungeon_list.size() < 2 ? DungeonList{} : openStages(event_dungeon_list, cleared);
}

void GameData::updateBattleList(const Xml& answer) {
    // Comes before the early return, so that an answer without opponents is still handed on for
    // its ranks.
    takeRank(answer);
    const std::vector<Xml> rows = answer.rows("battle_player_list", "battle_player");
    // No rows means no change: the former list stays, or stays absent, and no signal goes out.
    if (rows.empty()) return;
    battle_list = bindAll<BattlePlayer>(rows);
    battle_list_updater.update();
}

void GameData::updateRevengeList(const Xml& answer) {
    takeRank(answer);
    const std::vector<Xml> rows = answer.rows("revenge_player_list", "battle_player");
    // An empty answer matters when there are entries to clear: it then goes through and signals.
    // If the list is absent or already empty, nothing changes, and an absent list stays absent.
    if (rows.empty() && (!revenge_list || revenge_list->empty())) return;
    revenge_list = bindAll<BattlePlayer>(rows);
    revenge_chk = !rows.empty();
    revenge_list_updater.update();
}

void GameData::updateNpcList(const Xml& answer) {
    // Computer opponents take the place of the players in the same list. Unlike in
    // updateBattleList, an answer without rows leaves a loaded but empty list and still signals.
    battle_list = bindAll<BattlePlayer>(answer.rows("npc_list", "npc"));
    battle_list_updater.update();
}

void GameData::updateWar(const Xml& answer) {
    if (const Xml element = answer.child("war")) cur_war.setData(element);
}

void GameData::updateRaid(const Xml& answer) {
    if (const Xml element = answer.child("raid")) {
        raid.setData(element);
    } else {
        // A missing element means that there is no raid. For the war and the raid player it means
        // no change instead.
        raid.clear();
    }
}

void GameData::updateRaidPlayer(const Xml& answer) {
    if (const Xml element = answer.child("raid_player")) player_raid.setData(element);
}

}  // namespace gorvane
