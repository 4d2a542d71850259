/*
 * Holds the quests in a list and a map that share the same objects, and moves their steps on
 * together with the server. Every quest element goes through updateQuest, which stores it, looks
 * whether its conditions are already met and reports this unasked; the answer to such a report
 * comes back through updateQuest. The set of open reports stops that circle from running on.
 * Rewards and dialogue follow a step's answer: the reward toast first, then the bubbles that
 * showQuestPop gathers.
 */
#include "game/logic/QuestLogic.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "game/common/net/Comm.h"
#include "game/control/MessageControl.h"
#include "game/control/PageControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/data/base/BuildBase.h"
#include "game/data/model/Quest.h"
#include "game/display/object/QuestLogPop.h"
#include "game/display/page/bg/QuestPage.h"
#include "game/logic/GameServer.h"
#include "game/logic/TutorialLogic.h"
#include "platform/base/Renew.h"

namespace gorvane {
namespace {

constexpr std::string_view battle_type_list[] = {"BattleWin", "Battle", "Counter", "Revenge", "SupportWin"};

/// Dialogue from a ready or complete answer that waits to be queued.
std::vector<Xml> extra_script;

/// What the client tells the server about a step without being asked.
struct Report {
    enum Kind { reach, ready } kind;
    int group_id;
    // Part of the key, so that the next step of a group can be reported while a report of the step
    // before it is still open.
    int seq;

    auto operator<=>(const Report&) const = default;  // NOLINT(modernize-use-nullptr): the implied 0 is no pointer
};

/// A report counts as open until its answer has been applied, and is not repeated meanwhile. Otherwise a server that
/// disagrees with us would be asked again by its own answer, for ever.
std::multiset<Report> open_reports;

// Declared ahead because the two call each other: checkReach hands its answer to updateQuest, and
// updateQuest checks for reached conditions again.
void updateQuest(const Xml& element, bool sort = true);

/// The handler for a request whose refusal is dropped without a word.
AnswerHandler unlessRefused(AnswerHandler handler) {
    return [handler](const Xml& answer) {
        if (MessageControl::checkMessage(answer, true)) handler(answer);
    };
}

void sendReport(const Report& report, const std::string& page, AnswerHandler handler, Params params) {
    // The iterator removes exactly this entry, even when an equal one is open. That happens when
    // two slots of one step are met at once: both reports have the same key, and the step counts
    // as open until both are closed.
    const auto close = [entry = open_reports.insert(report)] { open_reports.erase(entry); };
    // The refusal check wraps the handler alone, so a refused answer still closes the report.
    // Closing comes after the handler, because the handler may check the same step again and must
    // still find the report open.
    const auto loaded = [close, handler = unlessRefused(handler)](const Xml& answer) {
        handler(answer);
        close();
    };
    Comm::request(page, loaded, std::move(params), {.loading = Loading::shown, .failed = close});
}

template <class Codes>
std::vector<int> groupsWaitingFor(const Codes& codes) {
    // A group is added once per matching code, so a quest that waits for two of the codes appears
    // twice.
    std::vector<int> groups;
    for (const auto& quest : QuestLogic::quest_list) {
        for (std::string_view code : codes) {
            if (quest->running() && quest->waitsFor(code)) groups.push_back(quest->group_id);
        }
    }
    return groups;
}

// Reach checks.

bool isMet(const Quest::Slot& slot) {
    const Player& player = GameData::player;
    // Counted conditions compare with max_count: for "Level" and a target of 10, level 9 fails and
    // level 10 passes. Others go by the slot's value alone, and the guild and Facebook ones use
    // neither. A condition not named here counts as unmet, so this check never reports it.
    const int target = slot.max_count;
    if (slot.cond == "Level") return player.level >= target;
    if (slot.cond == "ReachGold") return player.gold >= target;
    if (slot.cond == "ReachWin") return player.win >= target;
    if (slot.cond == "ReachGuildJoin") return !player.guild_name.empty();
    if (slot.cond == "ReachDeploy") return GameData::getDeployCnt() >= target;
    if (slot.cond == "ReachResearchArmyGrade") return GameData::getDeployGradeCnt(slot.value) >= target;
    if (slot.cond == "ReachEnchanHero") return GameData::chkHeroLevel(slot.value);
    if (slot.cond == "ReachCardGradeCnt") return GameData::getEqualHeroCnt(slot.value) >= target;
    if (slot.cond == "ReachGetHero") return GameData::chkHeroGrade(slot.value) >= target;
    if (slot.cond == "ResearchRankReach") return GameData::chkResearchRank(slot.value);
    if (slot.cond == "ReachResearchGrade") return GameData::getResearchRankTotal(slot.value) >= target;
    if (slot.cond == "ReachFacebookConnect") return GameData::fb_open;
    if (slot.cond == "BuildReach") {
        const BuildBasePtr building = GameData::getBuild(slot.value);
        return building && building->level >= target;
    }
    return false;
}

void checkReach(const Quest& quest, const Quest::Slot& slot, int value1 = 0, int value2 = 0) {
    sendReport({Report::reach, quest.group_id, quest.seq}, "quest/doCheckReach",
               [](const Xml& answer) { updateQuest(answer.child("quest")); },
               {{"quest_id", quest.group_id}, {"idx", slot.number}, {"value1", value1}, {"value2", value2}});
}

void questReachCheck(const Quest& quest) {
    // Asked once before the loop and not for each slot, so that all slots met at this moment are
    // sent, although they share one key.
    if (!quest.running() || open_reports.contains({Report::reach, quest.group_id, quest.seq})) return;
    for (const Quest::Slot& slot : quest.slots) {
        if (slot.cond_type == "Reach" && !slot.reached() && isMet(slot)) checkReach(quest, slot);
    }
}

// Taking quests in.

void sortByState() {
    // The group's state counts first, then the step's. The sort is stable, so quests with equal
    // states keep the order they had.
    std::ranges::stable_sort(QuestLogic::quest_list, {},
                             [](const auto& quest) { return std::pair(quest->group_state, quest->seq_state); });
}

void updateQuest(const Xml& element, bool sort) {
    if (!element) return;
    // A group already known keeps its object and is refilled in place, so the list, the map and
    // other holders see the change. A new group gets one object that goes into both.
    auto& entry = QuestLogic::quest_map[element.integer("group_id")];
    if (!entry) entry = QuestLogic::quest_list.emplace_back(std::make_shared<Quest>());
    Quest& quest = *entry;

    // Read before setData overwrites it. A pointer that goes from 3 to 0 must still reach setType
    // so that the 0 arrives there, while a quest that had none and gets none makes no call and
    // leaves another quest's pointer alone.
    const bool had_pointer = quest.tutorial > 0;
    quest.setData(element);
    if (had_pointer || quest.tutorial > 0) TutorialLogic::setType(quest.tutorial);

    questReachCheck(quest);
    // The answer to this request comes through here again; checkReady sends nothing while the
    // report for the same step is open.
    if (quest.running() && quest.allReached()) QuestLogic::checkReady(quest.group_id);
    if (sort) sortByState();
}

void updateQuests(const std::vector<Xml>& elements) {
    for (const Xml& element : elements) updateQuest(element);
}

void replaceQuests(const Xml& answer) {
    // Both are emptied together. A group left in the map would be found by updateQuest and
    // refilled, but never put back into the list.
    QuestLogic::quest_list.clear();
    QuestLogic::quest_map.clear();
    // Sorting is left to the callers, which do it once after the last quest.
    for (const Xml& element : answer.children("quest")) updateQuest(element, false);
}

void questListLoaded(const Xml& answer) {
    replaceQuests(answer);
    sortByState();
    GameServer::questCompleted();
}

void questListReloaded(const Xml& answer) {
    replaceQuests(answer);
    // The bubbles are gathered before the sort, while the list still has the order of the answer.
    QuestLogic::showQuestPop();
    sortByState();
    PageControl::call("quest", &QuestPage::resetListitem);
    QuestLogic::quest_updater.update();
}

// The answers that move a step on.

RewardedPtr takeRewards(const Xml& answer) {
    return bindOne<Rewarded>(answer.child("rewarded"));
}

void keepScript(const Xml& answer) {
    // An answer without a script leaves alone the lines that an earlier one left waiting.
    if (answer.has("script")) extra_script = answer.rows("script", "l");
}

void showRewardsThenDialogue(const RewardedPtr& rewards) {
    // With rewards, the dialogue is handed to the toast as its follow-up; without them nothing
    // would start it, so it is called here.
    if (!rewards) return QuestLogic::showQuestPop();
    rewards->showRewardToast(&QuestLogic::showQuestPop);
}

void introLoaded(const Xml& answer) {
    updateQuest(answer.child("quest"));
    QuestLogic::quest_updater.update();
    GameData::updatePlayer(answer);
}

void acceptLoaded(const Xml& answer) {
    takeRewards(answer);
    updateQuest(answer.child("quest"));
    QuestLogic::quest_updater.update();
    QuestLogic::showQuestPop();
}

void readyLoaded(const Xml& answer) {
    const RewardedPtr rewards = takeRewards(answer);
    updateQuest(answer.child("quest"));
    QuestLogic::quest_updater.update();
    // Must come before the dialogue is started, because showQuestPop takes these lines when it
    // builds the queue.
    keepScript(answer);
    showRewardsThenDialogue(rewards);
}

void completeLoaded(const Xml& answer) {
    keepScript(answer);
    const RewardedPtr rewards = takeRewards(answer);
    updateQuest(answer.child("quest"));
    updateQuests(answer.rows("new_quest_list", "quest"));
    QuestLogic::quest_updater.update();
    GameData::updatePlayer(answer);
    // The first update ran before the player's data was replaced; with rewards, listeners are
    // called again to read the new values.
    if (rewards) QuestLogic::quest_updater.update();
    showRewardsThenDialogue(rewards);
}

/// Tapping past the last line tells the server that the intro of the group `end_mark` was seen.
void queueScript(const std::vector<Xml>& lines, int end_mark = 0) {
    for (const Xml& line : lines) {
        auto bubble = std::make_shared<QuestLogPop>();
        // The last line alone carries the mark: three lines of group 7 get 0, 0 and 7. An empty
        // script never enters the loop, so back() is not reached.
        bubble->setData(line, &line == &lines.back() ? end_mark : 0);
        QuestLogic::pop_list.push_back(bubble);
    }
}

}  // namespace

std::vector<int> QuestLogic::progress(std::string_view code, std::string_view code2) {
    return groupsWaitingFor(std::array{code, code2});
}

std::vector<int> QuestLogic::progressForBattle() {
    return groupsWaitingFor(battle_type_list);
}

void QuestLogic::progressUpdate(const Xml& answer) {
    updateQuests(answer.children("quest"));
}

void QuestLogic::progressNewQuestUpdate(const Xml& answer) {
    updateQuests(answer.rows("new_quest_list", "quest"));
    showQuestPop();
}

void QuestLogic::questReachCheckFull() {
    for (const auto& quest : quest_list) questReachCheck(*quest);
}

void QuestLogic::heroReachCheck(const Hero& hero) {
    // TownLogic::heroComp leaves the id and the level from before the enhancement here. Both are
    // taken out, so one enhancement is reported once.
    if (TempData::hero_comp_id <= 0) return;
    const int hero_id = std::exchange(TempData::hero_comp_id, 0);
    const int old_level = std::exchange(TempData::hero_comp_level, 0);
    const auto passed = [&](const Quest::Slot& slot) {
        // The target must lie above the old level and not above the new one. From level 9 to 12,
        // targets 10 and 12 pass, while 9 was reached before and 13 is still ahead.
        return slot.cond == "HeroEnchan" && old_level < slot.max_count && slot.max_count <= hero.level;
    };
    for (const auto& quest : quest_list) {
        const auto slot = std::ranges::find_if(quest->slots, passed);
        if (quest->running() && slot != quest->slots.end()) checkReach(*quest, *slot, hero_id, old_level);
    }
}

void QuestLogic::fbConnectReachCheck() {
    if (GameData::fb_open) questReachCheckFull();
}

void QuestLogic::loadQuestList(bool first) {
    // The login depends on the first list, so a failure goes to loginFailed. A refused later load
    // is dropped, and the old list stays.
    if (first) {
        Comm::request("quest/QuestList", &questListLoaded, {}, {.check = true, .failed = &GameServer::loginFailed});
    } else {
        Comm::request("quest/QuestList", unlessRefused(&questListReloaded));
    }
}

void QuestLogic::sortForDisplay() {
    // This reorders the shared list itself, so the next updateQuest that sorts puts the state
    // order back. The group id settles ties.
    std::ranges::sort(quest_list, {}, [](const auto& quest) {
        return std::tuple(quest->state_order, quest->group_type_orde, quest->group_id);
    });
}

void QuestLogic::showQuestPop() {
    // While the page is open its queue must not be emptied. The waiting script is not touched
    // either and is played by a later call.
    if (quest_pop_show) return;
    pop_list.clear();
    // Lines from an answer play first and without a mark, since they report no intro; the exchange
    // makes them play once.
    queueScript(std::exchange(extra_script, {}));
    for (const auto& quest : quest_list) {
        queueScript(quest->script_xml, quest->group_id);
        // Without lines there is no bubble to tap that would report the intro, so it is reported
        // at once.
        if (quest->script_xml.empty() && quest->seq_state == Quest::STATE_PREINTRO) checkIntro(quest->group_id);
    }
    // Leaves before the flag is set; otherwise it would block later calls with no page open.
    if (pop_list.empty()) return;
    quest_pop_show = true;
    PageControl::load("quest_pop");
}

void QuestLogic::checkIntro(int group_id) {
    Comm::request("quest/doCheckIntro", unlessRefused(&introLoaded), {{"quest_id", group_id}});
}

void QuestLogic::checkAccept(int group_id) {
    Comm::request("quest/doCheckAccept", unlessRefused(&acceptLoaded), {{"quest_id", group_id}},
                  {.loading = Loading::shown});
}

void QuestLogic::checkReady(int group_id) {
    const auto known = quest_map.find(group_id);
    // A group that is not in the map is still reported, with 0 as its step.
    const Report report{Report::ready, group_id, known == quest_map.end() ? 0 : known->second->seq};
    if (!open_reports.contains(report)) {
        sendReport(report, "quest/doCheckReady", &readyLoaded, {{"quest_id", group_id}});
    }
}

void QuestLogic::checkComplete(int group_id) {
    Comm::action("quest/doCheckComplete", &completeLoaded, {{"quest_id", group_id}});
}

void QuestLogic::reset() {
    renew(quest_list, quest_map, quest_updater, pop_list, quest_pop_show);
    renew(extra_script, open_reports);
}

}  // namespace gorvane
