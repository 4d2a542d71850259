/*
 * Keeps one guild war: its slots, the defenders in them, the countdown to its next state and the
 * rankings. setData() brings the slots and updateBattleList() the defenders, who are seated by the
 * slots read last, so setData() has to come first. The maps and lists of both sides share the same
 * BattlePlayer objects, so a mark made through battle_player_map shows in all of them. Methods
 * that speak of ally and enemy choose a side by the player's guild.
 */
#include "game/data/base/WarBase.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "game/control/PageControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/TempData.h"
#include "game/data/model/WarBattle.h"
#include "game/data/model/WarPlayer.h"
#include "game/logic/WarLogic.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

using DefenderList = WarBase::DefenderList;
using DefenderMap = WarBase::DefenderMap;
using Slots = WarBase::Slots;

constexpr int RETRY_SECONDS = 10;
constexpr int LAST_DEFENDER_CROWN = 3;

/// A side's slots travel as "s1", "sa1", "sw1", "sma1" and so on, the target's with "t".
Slots readSlots(const Xml& war, std::string_view side) {
    Slots slots;
    int number = 0;
    for (WarBase::Slot& slot : slots) {
        ++number;
        slot = {.player_id = war.integer(cat(side, number)),
                .amount = war.integer(cat(side, "a", number)),
                .def_count = war.integer(cat(side, "w", number)),
                .max_amount = war.integer(cat(side, "ma", number))};
    }
    return slots;
}

// Null when the defender is not loaded. The pointer is borrowed; the map keeps the object alive.
BattlePlayer* defenderIn(const WarBase::Slot& slot, const DefenderMap& by_id) {
    return lookUp(by_id, slot.player_id).get();
}

// Gives the defenders of one side by slot number from 1, so a match in slots[2] gets key 3. It
// also adds them to by_id, which both sides share and which the caller therefore empties
// beforehand. Without the test for a positive id, a defender with id 0 would match the empty
// slots.
DefenderMap seat(const DefenderList& defenders, const Slots& slots, DefenderMap& by_id) {
    DefenderMap by_slot;
    for (const auto& defender : defenders) {
        for (int i = 0; i < WarBase::SLOT_COUNT; ++i) {
            if (defender->id > 0 && slots[i].player_id == defender->id) by_slot[i + 1] = by_id[defender->id] = defender;
        }
    }
    return by_slot;
}

// Relies on the map's running in key order. Empty slots leave no gap: slots 1 and 4 give a list of
// two.
DefenderList inSlotOrder(const DefenderMap& by_slot) {
    DefenderList defenders;
    for (const auto& [number, defender] : by_slot) defenders.push_back(defender);
    return defenders;
}

/// A slot whose defender is not loaded still holds its place in the line, since the server fights it first.
void markLine(const Slots& slots, const DefenderMap& by_id) {
    bool current_found = false;
    BattlePlayer* last = nullptr;
    for (const WarBase::Slot& slot : slots) {
        // An empty slot is passed over and does not end the line.
        if (slot.player_id <= 0) continue;
        // The first occupied slot with troops left is the current one. Amounts of 0, 30 and 50
        // give BEATEN, CURRENT and WAITING.
        const int state = slot.amount <= 0 ? WarBase::BEATEN : current_found ? WarBase::WAITING : WarBase::CURRENT;
        current_found |= state == WarBase::CURRENT;
        // Assigned before the null test on purpose of the crown: if the last occupied slot's
        // defender is not loaded, nobody gets it, rather than the one before.
        last = defenderIn(slot, by_id);
        if (!last) continue;
        // The objects are marked again after each update, so a crown from an earlier pass has to
        // go first.
        last->crown = 0;
        last->amount = slot.amount;
        last->max_amount = slot.max_amount;
        last->war_state = state;
    }
    if (last) last->crown = LAST_DEFENDER_CROWN;
}

void countDefences(const Slots& slots, const DefenderMap& by_id) {
    for (int i = 0; i < WarBase::SLOT_COUNT; ++i) {
        if (BattlePlayer* defender = defenderIn(slots[i], by_id)) {
            defender->def_count = slots[i].def_count;
            defender->order = i + 1;
        }
    }
}

int countStanding(const DefenderList& defenders) {
    return int(std::ranges::count_if(defenders, [](const auto& defender) { return defender->amount > 0; }));
}

}  // namespace

// The normal countdown and the retry lead to different requests.
WarBase::WarBase() {
    update_remain.complete.register_(&WarLogic::reloadWar);
    retry_update.complete.register_(&WarLogic::reloadOnWar);
}

void WarBase::setData(const Xml& war) {
    if (!war) return;
    // Binding comes first, since the branches below need the new state, and the slots have to be
    // read before updateWarList() and makeDefInfo() use them.
    Bean::setData(war);
    src_slots = readSlots(war, "s");
    target_slots = readSlots(war, "t");

    if (state == "Before") {
        awaitNextState(war.integer("start_remain"));
    } else if (state == "OnWar") {
        awaitNextState(war.integer("end_remain"));
    } else if (state == "After") {
        enterRewardTime(war.integer("remove_remain"));
    }
    // If enterRewardTime() has just cleared the war, the slots are empty and no defender is
    // marked.
    updateWarList();
    update();
    makeDefInfo();
}

// end_chk records that the war was seen before its end, so that enterRewardTime() can tell a fresh
// end from an old one. With no time left the state should already have changed, so it is asked for
// again after RETRY_SECONDS.
void WarBase::awaitNextState(int remain) {
    end_chk = true;
    update_remain.setCount(remain);
    if (remain <= 0) retry_update.setCount(RETRY_SECONDS);
}

// Reacts to the end once: further "After" answers find end_chk false. During a war battle the end
// is only flagged, otherwise the war's details are requested at once.
void WarBase::enterRewardTime(int remain) {
    if (end_chk && TempData::guildwar_in_state) {
        TempData::guildwar_end_pop = true;
    } else if (end_chk) {
        WarLogic::warInfo();
    }
    end_chk = false;
    update_remain.setCount(remain);
    if (remain <= 0) clear();
}

// Drops the slots and defenders but leaves state, result and war_player_list as they are.
// Resetting the two optional lists makes the battle list getters return empty lists.
void WarBase::clear() {
    id = 0;
    src_slots = target_slots = {};
    src_battle_list.reset();
    target_battle_list.reset();
    src_battle_map.clear();
    target_battle_map.clear();
    battle_player_map.clear();
    war_cur_battle_list.clear();
    own_war_player.reset();
}

// Catches a reward time that ran out by the countdown, with no new answer to trigger the clearing
// in enterRewardTime().
void WarBase::clearChk() {
    if (state == "After" && update_remain.count <= 0) clear();
}

void WarBase::onMove() const {
    if (state == "After") PageControl::load("guildwar_main");
}

// A player of neither guild counts as being on the target's side, here and in the methods built on
// this one.
bool WarBase::isOwnSideSrc() const {
    return src == GameData::player.guild_id;
}

int WarBase::getWin() const {
    const int own = GameData::player.guild_id;
    // The test for a positive guild id keeps a player without a guild from matching a side whose
    // id is 0.
    return own > 0 && ((own == src && result == "SrcWin") || (own == target && result == "TargetWin")) ? 1 : 0;
}

// 0 while the war is not over, 1 for a win and 2 for any other result, including one that names no
// winner.
int WarBase::getWinResult() const {
    if (state != "After") return 0;
    return result == (isOwnSideSrc() ? "SrcWin" : "TargetWin") ? 1 : 2;
}

void WarBase::updateBattleList(const Xml& answer) {
    const DefenderList defenders = bindAll<BattlePlayer>(answer.rows("battle_player_list", "battle_player"));
    // An answer without defenders keeps the present line-up.
    if (defenders.empty()) return;
    // Emptied once for both sides, because each seat() call adds to it. The new objects carry no
    // marks yet, so updateWarList() has to follow the seating.
    battle_player_map.clear();
    src_battle_map = seat(defenders, src_slots, battle_player_map);
    target_battle_map = seat(defenders, target_slots, battle_player_map);
    src_battle_list = inSlotOrder(src_battle_map);
    target_battle_list = inSlotOrder(target_battle_map);
    updateWarList();
    update();
}

void WarBase::updateWarList() {
    markLine(src_slots, battle_player_map);
    markLine(target_slots, battle_player_map);
}

void WarBase::updateInfo(const Xml& answer) {
    if (const auto rows = answer.rows("war_player_list", "war_player"); !rows.empty()) {
        war_player_list = bindAll<WarPlayer>(rows);
        // The sort is stable and ranks are running numbers, so points of 50, 50 and 30 get ranks
        // 1, 2 and 3, with the tied players in the order of the answer.
        std::ranges::stable_sort(war_player_list, std::greater(), &WarPlayer::point);
        int rank = 0;
        for (const auto& row : war_player_list) {
            row->rank = ++rank;
            // Only the player's own row, and only when it carries a reward, leads to the request.
            if (row->player_id == GameData::player.id && !row->reward.empty()) WarLogic::warReward();
        }
    }
    if (const auto rows = answer.rows("war_battle_list", "war_battle"); !rows.empty()) {
        war_battle_list = bindAll<WarBattle>(rows);
        // Highest id first.
        std::ranges::stable_sort(war_battle_list, std::greater(), &WarBattle::id);
    }
    reward_list = GameData::guildwar_reward_list;
}

void WarBase::updateBattleLog(const Xml& answer) {
    const auto rows = answer.rows("war_battle_list", "war_battle");
    if (!rows.empty()) war_cur_battle_list = bindAll<WarBattle>(rows);
}

void WarBase::updateOwnPlayer(const Xml& answer) {
    if (const Xml own = answer.child("war_player")) own_war_player = bindOne<WarPlayer>(own);
}

// Lists the defenders of the player's own side. The counts and the order are written to the
// defenders first, because the rows are built from them.
void WarBase::makeDefInfo() {
    if (!hasDefenders()) return;
    countDefences(src_slots, battle_player_map);
    countDefences(target_slots, battle_player_map);
    def_list.clear();
    for (const auto& [number, defender] : isOwnSideSrc() ? src_battle_map : target_battle_map) {
        auto row = std::make_shared<WarPlayer>();
        row->setBattlePlayer(*defender);
        row->order = number;
        def_list.push_back(std::move(row));
    }
}

// The opponents' defenders in slot order, or an empty list while none are loaded.
DefenderList WarBase::getBattleList() const {
    return (isOwnSideSrc() ? target_battle_list : src_battle_list).value_or(DefenderList());
}

DefenderList WarBase::getAllyBattleList() const {
    return (isOwnSideSrc() ? src_battle_list : target_battle_list).value_or(DefenderList());
}

// Stores the number of defenders still standing on each side. The remain getters use these stored
// counts, so they are only as fresh as the last call. The check comes first because both optional
// lists are dereferenced.
void WarBase::chkRemain() {
    if (!hasDefenders()) return;
    src_remain = countStanding(*src_battle_list);
    target_remain = countStanding(*target_battle_list);
}

// Every revival counts as a full line-up on top of those standing: 5 defenders with 2 revivals and
// 3 standing give 5 * 2 + 3 = 13. The product is taken as a double, so it cannot overflow an int.
int WarBase::totalOf(bool src_side) const {
    return toInt(src_side ? double(src_count) * src_revive + src_remain
                          : double(target_count) * target_revive + target_remain);
}

int WarBase::getAllyRemain() const {
    return totalOf(isOwnSideSrc());
}

int WarBase::getEnemyRemain() const {
    return totalOf(!isOwnSideSrc());
}

int WarBase::getAllyRevive() const {
    return isOwnSideSrc() ? src_revive : target_revive;
}

int WarBase::getEnemyRevive() const {
    return isOwnSideSrc() ? target_revive : src_revive;
}

// The names are escaped because they are placed inside HTML, where a "<" in a name would be read
// as markup.
std::string WarBase::guildNameOf(bool src_side) const {
    return cat("[", escapeHtml(src_side ? src_short : target_short), "] ", "<font color='#FFFFFF'>",
               escapeHtml(src_side ? src_name : target_name), "</font>");
}

std::string WarBase::getAllyGuildName() const {
    return guildNameOf(isOwnSideSrc());
}

std::string WarBase::getEnemyGuildName() const {
    return guildNameOf(!isOwnSideSrc());
}

// Any id other than src gives the target's short name. The reference points into this object and
// must not outlive it.
const std::string& WarBase::getGuildShort(int guild_id) const {
    return guild_id == src ? src_short : target_short;
}

}  // namespace gorvane
