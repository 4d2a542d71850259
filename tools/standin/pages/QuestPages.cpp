/*
 * Moves quests through their states on request. A step goes from PREINTRO to PREACCEPT, PROGRESS
 * and READY, one page for each move, and `complete` then begins the next step or sets COMPLETE.
 * `askedQuest` enforces this order by refusing a quest that is not in the expected state. During
 * PROGRESS, `reach` fills in the count of a goal that the player's state already meets, and
 * `ready` checks the counts of all goals.
 */
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "standin/pages/Page.h"

namespace standin {
namespace {

void seed(Context& ctx, bool veteran) {
    if (!veteran) return;
    for (const Row& row : World::rows("veteran_account").at(0).children("quest")) {
        ctx.state.quests.push_back(
            {row.id(), std::max(1, row.integer("seq")), row.integer("state"), {row.integer("count")}, ctx.today()});
    }
}

/// The quest of `quest_id`, which must be in that state.
Quest& askedQuest(Context& ctx, Quest::Step state) {
    const auto quest = std::ranges::find(ctx.state.quests, ctx.integer("quest_id"), &Quest::id);
    // The test against `end()` comes first, so that a missing quest is not dereferenced.
    require(quest != ctx.state.quests.end() && quest->state == state, "invalid_quest");
    return *quest;
}

bool isReached(Context& ctx, const Row& goal) {
    const std::string cond = goal.text("cond");
    const int target = goal.integer("count"), value = goal.integer("value");
    const std::list<Hero>& heroes = ctx.state.heroes;
    if (cond == "Level") return ctx.player.level >= target;
    if (cond == "ReachGold") return ctx.player.gold >= target;
    if (cond == "ReachWin") return ctx.player.win >= target;
    // `value` is the building's number counted from 1; for the hero conditions below it is a grade
    // or a level.
    if (cond == "BuildReach") return ctx.town.build.at(value - 1) >= target;
    // Counts heroes of exactly that grade; higher ones do not stand in for it.
    if (cond == "ReachGetHero") return std::ranges::count(heroes, value, &Hero::grade) >= target;
    if (cond == "ReachEnchanHero") return std::ranges::any_of(heroes, [&](const Hero& h) { return h.level >= value; });
    return false;
}

void list(Context& ctx) {
    openQuests(ctx);
    for (const Quest& quest : ctx.state.quests) writeQuest(ctx.answer, quest);
}

void introSeen(Context& ctx) {
    Quest& quest = askedQuest(ctx, Quest::PREINTRO);
    quest.state = Quest::PREACCEPT;
    writeQuest(ctx.answer, quest);
    writePlayer(ctx);
}

void accept(Context& ctx) {
    Quest& quest = askedQuest(ctx, Quest::PREACCEPT);
    quest.state = Quest::PROGRESS;
    writeQuest(ctx.answer, quest);
}

void reach(Context& ctx) {
    Quest& quest = askedQuest(ctx, Quest::PROGRESS);
    const std::vector<Row> goals = stepOf(quest).children("goal");
    // `idx` counts from 1. The subtraction is unsigned, so 0 wraps to a huge slot and fails the
    // size test instead of reaching `goals`.
    const size_t slot = ctx.integer("idx") - size_t{1};
    require(slot < goals.size() && isReached(ctx, goals[slot]), "invalid_quest");
    // Storing the goal's full count is what lets `ready` pass it later.
    quest.counts.at(slot) = goals[slot].integer("count");
    writeQuest(ctx.answer, quest);
}

void ready(Context& ctx) {
    Quest& quest = askedQuest(ctx, Quest::PROGRESS);
    size_t slot = 0;
    for (const Row& goal : stepOf(quest).children("goal")) {
        // Counts and goals run in parallel, so the slot advances with each goal.
        require(quest.counts.at(slot++) >= goal.integer("count"), "invalid_quest");
    }
    quest.state = Quest::READY;
    writeQuest(ctx.answer, quest);
}

void complete(Context& ctx) {
    Quest& quest = askedQuest(ctx, Quest::READY);
    // The step is fetched before `beginStep` moves the quest on, as the reward and outro belong to
    // the step just finished.
    const Row group = World::get("quest", quest.id), step = stepOf(quest);
    const Xml rewarded = grant(ctx, step.text("reward"));
    writeScript(ctx.answer, step, "outro");
    // With three steps, `seq` 2 leads to step 3 and `seq` 3 ends the quest.
    if (quest.seq < std::ssize(group.children("step"))) {
        beginStep(quest, quest.seq + 1);
    } else {
        quest.state = Quest::COMPLETE;
    }
    writeQuest(ctx.answer, quest);
    if (quest.state == Quest::COMPLETE && group.text("type") == "Tutorial") {
        // The client asks for the whole list anew.
        ctx.player.tutorialed = 1;
        rewarded.set("tutorialed", 1);
    } else {
        writeNewQuests(ctx);
    }
    writePlayer(ctx);
}

}  // namespace

void addQuestPages(Site& site) {
    site.on_seed.push_back(seed);
    site.page("quest/QuestList", {}, list);
    site.page("quest/doCheckIntro", {"quest_id"}, introSeen);
    site.page("quest/doCheckAccept", {"quest_id"}, accept);
    site.page("quest/doCheckReach", {"quest_id", "idx", "value1", "value2"}, reach);
    site.page("quest/doCheckReady", {"quest_id"}, ready);
    site.page("quest/doCheckComplete", {"quest_id"}, complete);
}

}  // namespace standin
