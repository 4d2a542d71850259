/*
 * Checks which running quest groups the client hints at for an action, and the order in which it
 * lists groups. Answers are built as XML and passed to QuestLogic::progressUpdate, which keeps the
 * groups in one global list; the queries and the sorting work on that list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/model/Quest.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Strings.h"
#include "support/Column.h"
#include "support/Quests.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A group whose step waits once for each of the codes.
std::string quest(int id, int seq_state, const std::vector<std::string>& codes, const std::string& type = "Normal",
                  int group_state = Quest::GSTATE_PROGRESS) {
    std::string slots;
    // Slots are numbered from 1, so two codes become cond1 and cond2 with their own max_count.
    for (int n = 1; const std::string& code : codes) {
        slots += cat("<cond", n, ">", code, "</cond", n, "><max_count", n, ">1</max_count", n, ">");
        ++n;
    }
    return cat("<quest><group_id>", id, "</group_id><group_type>", type, "</group_type><group_state>", group_state,
               "</group_state><seq_state>", seq_state, "</seq_state>", slots, "</quest>");
}

void receive(const std::string& quests) {
    QuestLogic::progressUpdate(Xml::parse(cat("<answer>", quests, "</answer>")));
}

std::vector<int> listedGroups() {
    return column(QuestLogic::quest_list, &Quest::group_id);
}

class Quests : public testing::Test {
protected:
    // The list outlives a test, so it is emptied here; the first check below counts on that.
    ~Quests() override { forgetQuests(); }
};
using QuestHint = Quests;
using QuestOrder = Quests;

TEST_F(QuestHint, ListsRunningGroupsOnceForEachCodeTheyName) {
    EXPECT_THAT(QuestLogic::progressForBattle(), IsEmpty());
    receive(quest(1, Quest::STATE_PROGRESS, {"HeroComp", "HeroCompEnhance"}) +
            quest(2, Quest::STATE_PROGRESS, {"BattleWin", "Deploy", "Deploy", "Battle"}) +
            quest(3, Quest::STATE_READY, {"Battle", "Deploy"}) + quest(4, Quest::STATE_PREACCEPT, {"Deploy"}) +
            quest(5, Quest::STATE_PROGRESS, {"SupportWin"}));

    // A group is listed once per code asked for, so group 1 comes twice. Naming Deploy in two
    // slots still lists group 2 once.
    EXPECT_THAT(QuestLogic::progress("HeroComp", "HeroCompEnhance"), ElementsAre(1, 1));
    EXPECT_THAT(QuestLogic::progress("Deploy"), ElementsAre(2));
    EXPECT_THAT(QuestLogic::progress("Gacha"), IsEmpty());
    // Group 2 matches by BattleWin and Battle, group 5 by SupportWin. Group 3 names Battle too but
    // is no longer in progress.
    EXPECT_THAT(QuestLogic::progressForBattle(), ElementsAre(2, 2, 5));

    // A group already known is replaced, so the count stays at five.
    receive(quest(2, Quest::STATE_READY, {"Deploy"}));
    EXPECT_THAT(QuestLogic::progress("Deploy"), IsEmpty());
    EXPECT_EQ(QuestLogic::quest_list.size(), 5U);
}

TEST_F(QuestOrder, ScreensShowRewardsFirstAndFinishedGroupsLast) {
    receive(quest(1, Quest::STATE_READY, {"A"}, "Tutorial", Quest::GSTATE_COMPLETE) +
            quest(3, Quest::STATE_PROGRESS, {"A"}) + quest(2, Quest::STATE_PROGRESS, {"A"}) +
            quest(4, Quest::STATE_PROGRESS, {"A"}, "Daily") + quest(5, Quest::STATE_PROGRESS, {"A"}, "Event") +
            quest(6, Quest::STATE_PREACCEPT, {"A"}) + quest(7, Quest::STATE_READY, {"A"}));
    // Receiving already sorts: the group to accept comes first, running ones keep their order of
    // arrival, and the completed one goes last.
    EXPECT_THAT(listedGroups(), ElementsAre(6, 3, 2, 4, 5, 7, 1));
    QuestLogic::sortForDisplay();
    // For display the reward leads, then the group to accept, then running ones as event, daily
    // and normal, the last by id. Group 1 is complete and stays at the end although its step is
    // ready.
    EXPECT_THAT(listedGroups(), ElementsAre(7, 6, 5, 4, 2, 3, 1));
}

}  // namespace
}  // namespace gorvane
