#include "standin/core/Quests.h"

#include "standin/core/Rewards.h"

namespace standin {
namespace {

void writeGoals(Xml out, const Quest& quest) {
    size_t slot = 0;
    for (const Row& goal : stepOf(quest).children("goal")) {
        const int count = quest.counts.at(slot);
        const std::string n = std::to_string(++slot);
        out.set({{"cond" + n, goal.text("cond")}, {"cond_type" + n, goal.has("reach") ? "Reach" : "Count"}});
        out.set({{"count" + n, count}, {"max_count" + n, goal.integer("count")}, {"value" + n, goal.integer("value")}});
    }
}

int pointerOf(const Quest& quest) {
    const Row step = stepOf(quest);
    if (quest.state == Quest::COMPLETE) return 0;
    return step.integer(quest.state == Quest::PROGRESS ? "pointer" : "card_pointer");
}

}  // namespace

Row stepOf(const Quest& quest) {
    return World::get("quest", quest.id).children("step").at(quest.seq - 1);
}

void progress(Context& ctx, const std::string& code, int amount) {
    const std::vector<int> hints = ctx.integers("quest");
    for (Quest& quest : ctx.state.quests) {
        if (quest.state != Quest::PROGRESS || std::ranges::find(hints, quest.id) == hints.end()) continue;
        const std::vector<Row> goals = stepOf(quest).children("goal");
        for (size_t slot = 0; slot < goals.size(); ++slot) {
            if (goals[slot].text("cond") != code) continue;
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
    std::vector<Quest> opened;
    for (const Row& group : World::rows("quest")) {
        const bool in_season = (group.text("type") == "Tutorial") != (ctx.player.tutorialed == 1);
        const bool held = std::ranges::count(ctx.state.quests, group.id(), &Quest::id) > 0;
        if (!in_season || held || ctx.player.level < group.integer("level")) continue;
        Quest quest{.id = group.id(), .day = ctx.today()};
        if (stepOf(quest).children("intro").empty()) quest.state = Quest::PREACCEPT;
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
    out.set({{"seq", quest.seq}, {"seq_state", quest.state}, {"qcode", quest.id * 100 + quest.seq}});
    out.set({{"tutorial", pointerOf(quest)}, {"reward", shownReward(step.text("reward"))}});
    out.copy(step, {"name", "desc", "image"});
    writeGoals(out, quest);
    if (quest.state == Quest::PREINTRO) writeScript(out, step, "intro");
}

}  // namespace standin
