/*
 * Moves the saved quests through their steps and renders them as XML. A Quest holds little more
 * than its group id, step number, state and goal counts; goals, texts and rewards are looked up in
 * the world row through stepOf on each call. progress raises counts, leaves `state` alone and
 * notes the quest's id in ctx.advanced_quests. writeAdvancedQuests writes the quests noted there,
 * so it has to run after a request's progress calls.
 */
#include "standin/core/Quests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "standin/core/Rewards.h"

namespace standin {
namespace {

void writeGoals(Xml out, const Quest& quest) {
    size_t slot = 0;
    for (const Row& goal : stepOf(quest).children("goal")) {
        // Counts pair with goals by position alone, so reordering a step's goals shifts the counts
        // of saved games. A fifth goal would throw here, as `counts` has four entries.
        const int count = quest.counts.at(slot);
        const std::string n = std::to_string(++slot);
        out.set({{"cond" + n, goal.text("cond")}, {"cond_type" + n, goal.has("reach") ? "Reach" : "Count"}});
        out.set({{"count" + n, count}, {"max_count" + n, goal.integer("count")}, {"value" + n, goal.integer("value")}});
    }
}

/// None during an intro: the pointer would lead to a card that cannot be accepted yet.
int pointerOf(const Quest& quest) {
    constexpr int TO_ACCEPT = 1, TO_REWARD = 10;
    const int task = stepOf(quest).integer("pointer");
    if (task == 0) return 0;
    switch (quest.state) {
        case Quest::PREACCEPT: return TO_ACCEPT;
        case Quest::PROGRESS: return task;
        case Quest::READY: return TO_REWARD;
        default: return 0;
    }
}

/// The card shows no counts of its own.
std::string describe(const Quest& quest) {
    // The first goal alone decides the text, and a step without goals throws. With 3 of 10 done,
    // the text ends in "(3/10)".
    const Row step = stepOf(quest), goal = step.children("goal").at(0);
    if (goal.has("reach") || goal.integer("count") == 1) return step.text("desc");
    return step.text("desc") + " (" + std::to_string(quest.counts[0]) + "/" + goal.text("count") + ")";
}

}  // namespace

Row stepOf(const Quest& quest) {
    // Steps count from 1, so seq 1 reads index 0; a seq past the last step throws
    // std::out_of_range.
    return World::get("quest", quest.id).children("step").at(quest.seq - 1);
}

void beginStep(Quest& quest, int seq) {
    quest.seq = seq;
    quest.counts = {};
    // stepOf reads quest.seq, so the new number must be set before this line.
    quest.state = stepOf(quest).children("intro").empty() ? Quest::PREACCEPT : Quest::PREINTRO;
}

void progress(Context& ctx, const std::string& code, int amount) {
    const std::vector<int> hints = ctx.integers("quest");
    for (Quest& quest : ctx.state.quests) {
        // A quest must be both accepted and named in the hints; in PREACCEPT or READY it counts
        // nothing.
        if (quest.state != Quest::PROGRESS || std::ranges::find(hints, quest.id) == hints.end()) continue;
        const std::vector<Row> goals = stepOf(quest).children("goal");
        for (size_t slot = 0; slot < goals.size(); ++slot) {
            if (goals[slot].text("cond") != code) continue;
            // Capped at the goal's count: 8 of 10 plus 5 gives 10. The loop goes on, so two goals
            // with the same `cond` both advance.
            quest.counts.at(slot) = std::min(quest.counts.at(slot) + amount, goals[slot].integer("count"));
            ctx.advanced_quests.insert(quest.id);
        }
    }
}

void writeAdvancedQuests(Context& ctx) {
    for (const Quest& quest : ctx.state.quests) {
        if (ctx.advanced_quests.contains(quest.id)) writeQuest(ctx.answer, quest);
    }
}

std::vector<Quest> openQuests(Context& ctx) {
    // Yesterday's daily quests go first, in whatever state, since one still in the list would
    // count as held below and block today's copy. Other finished quests stay, which keeps them
    // from being handed out again.
    std::erase_if(ctx.state.quests, [&](const Quest& quest) {
        return quest.day != ctx.today() && World::get("quest", quest.id).text("type") == "Daily";
    });
    std::vector<Quest> opened;
    for (const Row& group : World::rows("quest")) {
        // The two tests must differ: tutorial groups open until `tutorialed` is 1, and the others
        // from then on.
        const bool in_season = (group.text("type") == "Tutorial") != (ctx.player.tutorialed == 1);
        const bool held = std::ranges::count(ctx.state.quests, group.id(), &Quest::id) > 0;
        if (!in_season || held || ctx.player.level < group.integer("level")) continue;
        Quest quest{.id = group.id(), .day = ctx.today()};
        beginStep(quest, 1);
        // `opened` receives a copy, so changing a returned quest does not change the saved one.
        opened.push_back(ctx.state.quests.emplace_back(quest));
    }
    return opened;
}

void writeNewQuests(Context& ctx) {
    for (const Quest& quest : openQuests(ctx)) writeQuest(ctx.answer.child("new_quest_list"), quest);
}

void writeScript(Xml parent, const Row& step, const char* kind) {
    for (const Row& line : step.children(kind)) {
        parent.child("script").add("l").attribute("t", line.has("t") ? line.text("t") : "s").text(line.content());
    }
}

void writeQuest(Xml parent, const Quest& quest) {
    const Row group = World::get("quest", quest.id), step = stepOf(quest);
    const Xml out = parent.add("quest", {{"group_id", quest.id}, {"group_type", group.text("type")}});
    out.set({{"group_name", group.text("name")}, {"group_state", quest.state == Quest::COMPLETE ? 2 : 1}});
    // Group 12 at step 3 gives qcode 1203.
    out.set({{"seq", quest.seq}, {"seq_state", quest.state}, {"qcode", quest.id * 100 + quest.seq}});
    out.set({{"tutorial", pointerOf(quest)}, {"reward", shownReward(step.text("reward"))}});
    out.copy(step, {"name", "image"}).set("desc", describe(quest));
    writeGoals(out, quest);
    if (quest.state == Quest::PREINTRO) writeScript(out, step, "intro");
}

}  // namespace standin
