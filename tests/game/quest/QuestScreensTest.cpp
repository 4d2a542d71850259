/*
 * Runs the whole game against a test server and checks what the quest screens show and which
 * requests they send. A test writes its quests with quest(), and reload() makes them the answer to
 * quest/QuestList and loads them; rows, popups and sent requests are then read through Game. The
 * step's state steers most of it: 1 plays the intro dialogue, 2 offers the accept button, 3 is
 * under way and 5 is finished. Tests that do not call reload() use the quests that the server
 * starts with.
 */
#include "data/DataTest.h"
#include "game/GameMain.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/TempData.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/TutorialLogic.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A group with one goal, which is not reached; it is finished when its step is complete.
std::string quest(int id, int state, std::string_view pairs = "group_type=Normal", std::string_view more = {}) {
    // The group's state follows from the step's: 5 gives 2, and the others give 1. Passing pairs
    // replaces the default, so the group type is then absent unless it is given again.
    const std::string basics = cat("group_id=", id, " seq_state=", state, " group_state=", state == 5 ? 2 : 1);
    return tag("quest", cat(basics, " name=Q", id, " max_count1=1 ", pairs), more);
}

class QuestScreens : public testing::Test {
protected:
    void SetUp() override { game.enter(); }

    void reload(const std::string& quests) {
        game.answer("quest/QuestList", tag("response", "", quests));
        game.run([] { QuestLogic::loadQuestList(false); });
    }
    // A row that is not on the screen gives an empty text instead of an error, so the tests can
    // compare both rows at once.
    std::string row(int n) { return game.sees(cat("item", n)) ? game.textOf(cat("item", n, "/text_title")) : ""; }
    std::size_t bubbles() { return game.find("QuestPopPage/text_message").size(); }

    Game game;
};

TEST_F(QuestScreens, TheTownShowsTheTwoMostPressingAndALoneOneBelow) {
    reload(quest(1, 3) + quest(2, 2) + quest(3, 4, "group_type=Daily group_name=Day"));
    // States 4 and 2 come before 3, so Q1 is left out. The daily quest carries its group's name in
    // brackets.
    EXPECT_THAT((std::array{row(1), row(2)}), ElementsAre("[Day] Q3", "Q2"));
    reload(quest(1, 3));
    EXPECT_THAT((std::array{row(1), row(2)}), ElementsAre("", "Q1"));
    reload(quest(1, 5) + quest(2, 3));
    // The finished quest has no row, yet with two quests in the list Q2 stands in the upper row
    // and not in the lower one.
    EXPECT_THAT((std::array{row(1), row(2)}), ElementsAre("Q2", ""));

    game.server().refuse("quest/QuestList", "error");
    // Takes away the answer that reload() has set for this request, so that the refusal reaches
    // the client.
    game.server().intercept("quest/QuestList", {});
    game.run([] { QuestLogic::loadQuestList(false); });
    EXPECT_EQ(QuestLogic::quest_list.size(), 2) << "a refused reload keeps the list";
    reload("");
    EXPECT_THAT((std::array{row(1), row(2)}), ElementsAre("", ""));
}

TEST_F(QuestScreens, TheCardTakesARewardAndAcceptsAStep) {
    const int gold = GameData::player.gold;
    game.press("item1");
    EXPECT_THAT(game.popups(), ElementsAre("Questpopup"));
    game.look("quest-card-reward");
    game.press("btn_reward");
    EXPECT_EQ(game.sent("quest/doCheckComplete").param("quest_id"), "21");
    EXPECT_EQ(GameData::player.gold, gold + 5000);
    EXPECT_EQ(TempData::open_quest, nullptr);
    game.runUntil([&] { return !game.sees("RewardToast"); }, "the toasts' end");
    game.look("quest-list");

    // The list's first row, which spans 245 to 360. With the reward taken, quest 31 stands there.
    game.tap({350, 260});
    game.press("btn_accept");
    EXPECT_EQ(game.sent("quest/doCheckAccept").param("quest_id"), "31");
    EXPECT_THAT(QuestLogic::progress("GuildReqTrade"), ElementsAre(31));
}

TEST_F(QuestScreens, ARefusedRewardIsToldAndARefusedAcceptIsNot) {
    game.server().refuse("quest/doCheckAccept", "error");
    game.press("item2");
    game.press("btn_accept");
    // The refused accept leaves no popup behind, so the tap below reaches the list.
    EXPECT_THAT(game.popups(), IsEmpty());

    game.server().refuse("quest/doCheckComplete", "error");
    game.tap({350, 260});
    game.press("btn_reward");
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
}

TEST_F(QuestScreens, FinishedRowsOpenNothingAndALongTextStretchesTheCard) {
    std::string story;
    for (int i = 0; i < 24; ++i) story += "Sing, Muse. ";
    // The first quest has a long text, a picture and a reward, the second only a short text, and
    // the third is finished.
    reload(quest(1, 3, "image=5 display_reward=g0*777", cat("<desc>", story, "</desc>")) + quest(2, 3, "desc=Short") +
           quest(3, 5));
    game.run([] { PageControl::load("quest"); });
    game.look("quest-list-finished");
    // Rows start at 245 and are 115 high, so this is y 525, 50 into the third row.
    game.tap({350, 245 + 2 * 115 + 50});
    EXPECT_THAT(game.popups(), IsEmpty());

    const auto cardHeight = [&](int index) {
        // Index 0 taps at 300 and index 1 at 415, each within its own row.
        game.tap({350, 300.0 + index * 115});
        game.look(cat("quest-card", index));
        EXPECT_TRUE(game.sees("mc_reward_disable"));
        EXPECT_EQ(game.sees("mc_desc"), index == 0);
        EXPECT_EQ(game.sees("\"777\""), index == 0);
        // Read before back(), which closes the card.
        const double height = PopupControl::popups().at(0)->height();
        game.back();
        return height;
    };
    EXPECT_GT(cardHeight(0), cardHeight(1) + 100);
}

TEST_F(QuestScreens, DialogueKeepsSixBubblesAndReportsTheIntroOnce) {
    std::string lines = R"(<l t="n">Long ago, the gods made war upon the deep.</l>)";
    // Eight lines with the one above, two more than the page keeps.
    for (int n = 2; n <= 8; ++n) lines += cat("<l>Line ", n, "</l>");
    // Set before the quests are loaded, since loading starts the dialogue. The answer moves the
    // quest on to state 2, so the intro does not start again.
    game.answer("quest/doCheckIntro", tag("response", "", quest(7, 2)));
    reload(quest(7, 1, "", tag("script", "", lines)));
    EXPECT_FALSE(GameMain::m->tutorial->visible);

    for (std::size_t shown = 1; shown <= 8; ++shown) {
        game.tap({360, 640});  // too early: the bubble still slides in
        // Lets the bubble come to rest. The count must still equal the number of lines shown, up
        // to six, which proves that the early tap skipped nothing.
        game.frames(13);
        EXPECT_EQ(bubbles(), std::min<std::size_t>(shown, 6));
        EXPECT_EQ(game.countSent("quest/doCheckIntro"), 0);
        if (shown == 1 || shown == 6) game.look(cat("quest-dialogue", shown));
        game.tap({360, 640});
    }
    // The loop's last tap already goes past line eight. This one follows at once and must not send
    // a second report.
    game.tap({360, 640});
    game.frames(13);
    EXPECT_EQ(game.countSent("quest/doCheckIntro"), 1);
    EXPECT_EQ(game.sent("quest/doCheckIntro").param("quest_id"), "7");
    EXPECT_FALSE(PageControl::isShown("quest_pop"));
    EXPECT_TRUE(GameMain::m->tutorial->visible);
}

TEST_F(QuestScreens, ThePointersTipIsOnTheControlThatItMeans) {
    // A control that is not on the screen, or a pointer that is hidden, throws here and does not
    // pass for a miss.
    const auto pointsAt = [&](int type, std::string_view control) {
        TutorialLogic::setType(type);
        return game.find(control).at(0).rect.contains(TutorialLogic::pointerTip().value());
    };
    // A lone quest stands in the lower row, so type 1 has to find it at item2.
    reload(quest(1, 2, "image=1 desc=Short"));
    for (const auto& [type, control] : {std::pair{1, "item2"},
                                        {2, "btn_fort"},
                                        {5, "btn_mine"},
                                        {6, "btn_build"},
                                        {8, "btn_shrine"},
                                        {9, "menu/btn_battle"},
                                        {11, "btn_altar"}}) {
        EXPECT_TRUE(pointsAt(type, control)) << control;
    }
    game.press("item2");
    EXPECT_TRUE(pointsAt(1, "btn_accept"));
    // The open card is of no use to type 2, so the pointer leads out of it, and then from the
    // quest page back to the town.
    EXPECT_TRUE(pointsAt(2, "Questpopup/btn_close"));
    game.back();
    EXPECT_TRUE(pointsAt(1, "QuestPage/btn_head"));
    EXPECT_TRUE(pointsAt(2, "btn_town"));
}

TEST_F(QuestScreens, AServerThatDisagreesIsNotAskedAgainByItsOwnAnswer) {
    // The first has a goal of the Reach kind; the second has its count at the maximum of 1. Both
    // are still in state 3.
    const std::string rich = quest(1, 3, "cond1=ReachGold cond_type1=Reach"), done = quest(2, 3, "count1=1");
    // Both answers repeat the quest unchanged. A client that checked its goals again on each
    // answer would go on asking without end.
    game.answer("quest/doCheckReach", tag("response", "", rich));
    game.answer("quest/doCheckReady", tag("response", "", done));
    // Counted beforehand, because entering the game may have sent such requests already.
    const int reaches = game.countSent("quest/doCheckReach"), readies = game.countSent("quest/doCheckReady");
    reload(rich + done);
    EXPECT_EQ(game.countSent("quest/doCheckReach"), reaches + 1);
    EXPECT_EQ(game.sent("quest/doCheckReach").param("idx"), "1");
    EXPECT_EQ(game.countSent("quest/doCheckReady"), readies + 1);
}

}  // namespace
}  // namespace gorvane
