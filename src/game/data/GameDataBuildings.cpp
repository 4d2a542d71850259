/*
 * Keeps the building templates and writes the player's building rows into them. Loading fills a
 * map by `idx` and a sorted list that share their objects, so a row applied through the map shows
 * in the list too. A Korean name is turned into an `idx` and then goes through the same map. Rows
 * that come while the map is empty are held until applyEarlyBuildRows replays them.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/base/BuildBase.h"

namespace gorvane {
namespace {

/// In the order of their `idx`.
constexpr std::array<std::string_view, 6> BUILDING_NAMES = {"건설기지",   "생산기지", "저장고",
                                                            "영웅의전당", "연구소",   "요새"};

// Level 6 still has look 1, levels 7 and 14 have look 2, and level 15 has look 3.
constexpr int SECOND_GRADE_LEVEL = 7;
constexpr int THIRD_GRADE_LEVEL = 15;

// Rows that came before the building table did.
std::optional<std::vector<Xml>> early_next_rows, early_curr_rows;

void applyRows(const std::vector<Xml>& rows, void (BuildBase::*apply)(const Xml&)) {
    for (const Xml& row : rows) {
        // A row whose `build_id` has no template is skipped.
        if (const BuildBasePtr building = GameData::getBuild(row.integer("build_id"))) ((*building).*apply)(row);
    }
}

}  // namespace

std::map<int, BuildBasePtr> GameData::build_map;
std::vector<BuildBasePtr> GameData::build_list;

void GameData::buildBaseLoaded(const Xml& answer) {
    build_list = bindAll<BuildBase>(answer.rows("build_model_list", "build_model"));
    build_map = indexBy(build_list, &BuildBase::idx);
    // Must follow the indexing: a building with an order of 0 or less leaves the list but can
    // still be found by `idx`.
    std::erase_if(build_list, [](const BuildBasePtr& building) { return building->order <= 0; });
    std::ranges::stable_sort(build_list, {}, &BuildBase::order);
}

BuildBasePtr GameData::getBuild(int idx) {
    return lookUp(build_map, idx);
}

BuildBasePtr GameData::getBuildBase(std::string_view key) {
    const auto name = std::ranges::find(BUILDING_NAMES, key);
    // The table counts from 0 and `idx` from 1: the third name, at position 2, gives `idx` 3.
    return name == BUILDING_NAMES.end() ? nullptr : getBuild(static_cast<int>(name - BUILDING_NAMES.begin()) + 1);
}

int GameData::getBuildLevel(std::string_view key) {
    const BuildBasePtr building = getBuildBase(key);
    return building ? building->level : 1;
}

int GameData::getBuildOpenLevel(std::string_view key) {
    const BuildBasePtr building = getBuildBase(key);
    return building ? building->open_at : 1;
}

int GameData::getBuildGrade(std::string_view key) {
    const int level = getBuildLevel(key);
    if (level >= THIRD_GRADE_LEVEL) return 3;
    return level >= SECOND_GRADE_LEVEL ? 2 : 1;
}

void GameData::updateBuildNext(const std::vector<Xml>& rows) {
    // Once the table is there, a call also drops the held rows, so that older ones cannot be
    // replayed over newer.
    early_next_rows = build_map.empty() ? std::optional(rows) : std::nullopt;
    // Comes before the rows are applied, or it would undo what they set.
    for (const auto& [idx, building] : build_map) building->resetNext();
    applyRows(rows, &BuildBase::setNext);
}

void GameData::updateBuildCurr(const std::vector<Xml>& rows) {
    early_curr_rows = build_map.empty() ? std::optional(rows) : std::nullopt;
    // Nothing is reset here, unlike in updateBuildNext: a building without a row keeps its current
    // values.
    applyRows(rows, &BuildBase::setCurr);
}

void GameData::applyEarlyBuildRows() {
    // The rows are moved out first because the call assigns the holder again; while the table is
    // still empty they are simply held once more.
    if (const auto rows = std::exchange(early_next_rows, std::nullopt)) updateBuildNext(*rows);
    if (const auto rows = std::exchange(early_curr_rows, std::nullopt)) updateBuildCurr(*rows);
}

void GameData::forgetEarlyBuildRows() {
    early_next_rows.reset();
    early_curr_rows.reset();
}

}  // namespace gorvane
