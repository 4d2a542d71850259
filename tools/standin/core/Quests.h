#pragma once

#include <string>
#include <vector>

#include "standin/core/Context.h"

/// Quest groups: <quest> rows, each a chain of <step> children with up to four <goal> children.
namespace standin {

/// Counts an action ("CollectGold", "BattleWin") for the running quests that the request's hints name.
/// Those quests go into the answer by themselves.
void progress(Context& ctx, const std::string& code, int amount = 1);
/// Hands out the groups that have opened, as `new_quest_list`. For battles, settling and finished steps.
void writeNewQuests(Context& ctx);

void writeAdvancedQuests(Context& ctx);
void writeQuest(Xml parent, const Quest& quest);
/// The <step> that the quest stands at.
Row stepOf(const Quest& quest);
void beginStep(Quest& quest, int seq);
/// Adds and returns the tutorial or, after it, the groups whose `level` is reached and a new day's daily ones.
std::vector<Quest> openQuests(Context& ctx);
/// A step's <intro> or <outro> lines as a `script`; nothing when it has none.
void writeScript(Xml parent, const Row& step, const char* kind);

}  // namespace standin
