/*
 * Drives the logged-in game through its data model and checks the dialogs, toasts and reloads that
 * follow. Data goes in through game.run, dialogs are confirmed on the screen, and the outcome is
 * read from GameData or from the requests sent. A test has to close its dialogs before the next
 * step, since confirmAll takes whatever popup is open.
 */
#include "data/DataTest.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Rewarded.h"
#include "game/data/model/HeroModel.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the data model itself shows and asks for, in the logged-in game.
class Announcements : public testing::Test {
protected:
    void SetUp() override { game.enter(); }

    void updatePlayer(const std::string& pairs) {
        game.run([&] { GameData::updatePlayer(xml("", tag("player", pairs))); });
    }

    /// The texts of the dialogs, each confirmed in turn.
    std::vector<std::string> confirmAll() {
        // Ends once no popup is open, so the result is an empty list where no dialog came up.
        std::vector<std::string> texts;
        while (!game.popups().empty()) {
            game.look(cat("announcement", ++shots));
            texts.push_back(game.textOf("text_message"));
            game.press("btn_ok");
        }
        return texts;
    }

    Game game;
    int shots = 0;
};

TEST_F(Announcements, TheLoginChocolatesAreToldApartAndNeverNegative) {
    setTunables({"key=ValueChocolateLogin value=10"});
    // State, rise and expected dialogs. With state 1 the login's 10 are announced apart: a rise of
    // 30 gives 20 and then 10, a rise of 4 just 4. With state 0 the rise stays whole, and a rise
    // of 0 or below shows nothing.
    const std::vector<std::tuple<int, int, std::vector<int>>> cases = {{1, 30, {20, 10}}, {1, 10, {10}}, {1, 4, {4}},
                                                                       {0, 30, {30}},     {1, 0, {}},    {0, -5, {}}};
    for (const auto& [state, rise, counts] : cases) {
        GameData::player.chocolate = 50;
        GameData::player.chocolate_state = state;
        updatePlayer(cat("chocolate=", 50 + rise));
        std::vector<std::string> expected;
        for (const int count : counts) expected.push_back(cat("초콜릿 ", count, "개가 지급되었습니다."));
        EXPECT_EQ(confirmAll(), expected) << "state " << state << ", rise " << rise;
    }
}

TEST_F(Announcements, TheTutorialGateSaysWhyItRefuses) {
    game.run([] { EXPECT_TRUE(GameData::chk_tutorial()); });
    GameData::player.tutorialed = 0;
    game.run([] { EXPECT_FALSE(GameData::chk_tutorial()); });
    EXPECT_THAT(confirmAll(), ElementsAre("You haven't completed the tutorial yet!"));
}

TEST_F(Announcements, RewardPopupsFollowOneAnotherUnlessBackedOutOf) {
    int done = 0;
    const auto show = [&](const Xml& element) {
        game.run([&] {
            const RewardedPtr bundle = Rewarded::from(element);
            bundle->type = Rewarded::TYPE_ATTENDANCE;
            bundle->attendance_day = 7;
            bundle->showRewardPopup([&] { ++done; });
        });
    };
    // With no reward there is no popup, and the callback runs at once.
    show(xml(""));
    EXPECT_EQ(done, 1);

    const HeroModel& hero = *GameData::hero_model_map.begin()->second;
    show(xml("gold=1500", tag("hero", cat("id=9001 model_id=", hero.id)) + tag("cash_item", "id=1 amount=99")));
    // Still 1, because the callback waits until the last of the three dialogs is confirmed.
    EXPECT_EQ(done, 1);
    EXPECT_THAT(confirmAll(), ElementsAre(HasSubstr("1,500 Gold"), HasSubstr(hero.name), HasSubstr("7-day")));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(GameData::isNewCashItem);

    // Backing out of the first of two popups drops the second as well, and the callback does not
    // run.
    show(xml("gold=1 mana=1"));
    game.back();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_EQ(done, 2);
}

TEST_F(Announcements, EachRewardHasItsToast) {
    bool done = false;
    game.run([&] { Rewarded::from(xml("gold=1 mana=1"))->showRewardToast([&] { done = true; }); });
    // The callback is due after frame 50 and by frame 60, not when the toasts start.
    game.frames(50);
    EXPECT_FALSE(done);
    game.frames(10);
    EXPECT_TRUE(done);
}

TEST_F(Announcements, TheTutorialsEndReloadsQuestsAndOpponents) {
    // An empty list, as opposed to none, so that the reset to none can be seen.
    GameData::battle_list.emplace();
    const int before = game.countSent("quest/QuestList");
    game.run([] { Rewarded::from(xml("tutorialed=1")); });
    EXPECT_FALSE(GameData::battle_list);
    EXPECT_EQ(game.countSent("quest/QuestList"), before + 1);
}

TEST_F(Announcements, AFinishedCountdownReloadsThePlayer) {
    updatePlayer("build_remain=2");
    // The update carried no name, so a name that turns up later must come from a fresh answer.
    ASSERT_EQ(GameData::player.name, "");
    game.runUntil([] { return !GameData::player.name.empty(); }, "the reloaded player", 3);
}

}  // namespace
}  // namespace gorvane
