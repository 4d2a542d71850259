#include "Visitor.h"

namespace standin {
namespace {

/// Does what a pointer type leads to, and returns the last answer.
pugi::xml_node follow(Visitor& visitor, int pointer) {
    const auto act = [&](const std::string& page) { return visitor.get(page + "&quest=1"); };
    switch (pointer) {
        case 2:
        case 3:
        case 4: {
            const std::string hero = visitor.server.state("/heroes/" + std::to_string(pointer - 2) + "/id");
            return act("town/doDeploy?idx=" + std::to_string(pointer - 1) + "&hero_id=" + hero);
        }
        case 5: return act("town/doCollectGold?");
        case 12: return act("town/doCollectMana?");
        case 6:
        case 7:
            EXPECT_EQ(number(act(pointer == 6 ? "town/doBuild?build_idx=3" : "town/doBuild?build_idx=6"),
                             "player/build_remain"),
                      0);
            return act("town/doBuildComp?");
        case 11: return act("dungeon/doBattle?level=1");
        default: ADD_FAILURE() << "pointer type " << pointer << " leads nowhere"; return {};
    }
}

class StandinTutorial : public testing::TestWithParam<int> {};

TEST_P(StandinTutorial, EndsForAPlayerWhoOnlyFollowsThePointer) {
    Visitor visitor("new");
    visitor.get("auth/doRegister?name=Ione&god_type=" + std::to_string(GetParam()));
    const auto check = [&](const std::string& step) { return visitor.get("quest/doCheck" + step + "?quest_id=1"); };
    pugi::xml_node answer = visitor.get("quest/QuestList");
    ASSERT_EQ(answer.select_nodes("quest").size(), 1u) << "the pointer aims at the row of a lone quest";
    while (number(answer, "quest/group_state") == 1) {
        SCOPED_TRACE(answer.child("quest").child_value("name"));
        ASSERT_TRUE(answer.first_element_by_path("quest/script/l"));
        ASSERT_EQ(number(check("Intro"), "quest/tutorial"), 1);
        ASSERT_EQ(number(follow(visitor, number(check("Accept"), "quest/tutorial")), "quest/count1"), 1);
        ASSERT_EQ(number(check("Ready"), "quest/tutorial"), 10);
        answer = check("Complete");
    }
    EXPECT_TRUE(answer.first_element_by_path("rewarded/tutorialed"));
    EXPECT_EQ(number(answer, "player/tutorialed"), 1);
    EXPECT_FALSE(visitor.get("quest/QuestList").select_nodes("quest[group_type='Daily']").empty());
}

INSTANTIATE_TEST_SUITE_P(Gods, StandinTutorial, testing::Values(1, 2, 3));

}  // namespace
}  // namespace standin
