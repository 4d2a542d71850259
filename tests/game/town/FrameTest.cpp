/*
 * Drives the frame page, with its stocks, tabs, badges and tooltips, through a running game. The
 * fixture enters the game before each test body. A test then writes straight into GameData::player
 * or TempData, brings about a repaint by the player's update, a countdown's tick or a tap, and
 * reads the texts, sizes and popups that the stage shows.
 */
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "platform/display/Stage.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Frame : public testing::Test {
protected:
    void SetUp() override { game.enter(); }

    Page& frame() { return *PageControl::getPage("frame"); }
    Point centerOf(std::string_view part) { return frame().child(part).boundsOnStage().center(); }
    // The tests assign player fields directly, so the update is sent here, inside a loop event, to
    // have the page read them.
    void redraw() {
        Loop::runEvent([this] { player.update(); });
    }

    /// Runs a countdown until a tick has left that many seconds.
    void tickTo(RemainTimer& countdown, int remain) {
        // The count starts one above the wanted value so that a real tick brings it there: for 59
        // it is set to 60, and what the tick paints is what the test reads.
        countdown.setCount(remain + 1);
        game.runUntil([&] { return countdown.count == remain; }, "the tick");
    }

    Game game;
    Player& player = GameData::player;
};

TEST_F(Frame, EnteringStartsTheServicesAndOpensTheTown) {
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
    EXPECT_GE(game.countSent("raid/RaidPlayerData"), 1);
    EXPECT_TRUE(GameData::notice_chk);
    EXPECT_TRUE(game.sees("on_town"));
    EXPECT_FALSE(game.sees("menu_tuto"));
    EXPECT_EQ(game.textOf("upper/text_name"), "Leonidas");
    EXPECT_EQ(game.textOf("upper/text_gold"), "900,000");
    EXPECT_NE(game.textOf("text_chat"), "");
}

TEST_F(Frame, StocksCountToTheirNewValuesUnlessTheyWereZero) {
    player.gold = 0;
    redraw();
    game.frames(4);
    // Four frames in, the text must be on its way from 900,000 to 0. Six digits that begin with 1
    // to 8 match neither the old value nor the new one.
    EXPECT_THAT(game.textOf("upper/text_gold"), testing::MatchesRegex("[1-8][0-9]{2},[0-9]{3}"));
    game.frames(9);
    EXPECT_EQ(game.textOf("upper/text_gold"), "0");

    player.gold = 12345678;
    redraw();
    EXPECT_EQ(game.textOf("upper/text_gold"), "12,345,678");
    game.look("frame-rich");
}

TEST_F(Frame, ExperienceBarAndRefillClock) {
    player.prev_exp = 100;
    player.exp = 200;
    // With prev_exp 100 and exp 200, a next_exp of 400 puts the player a third of the way from 100
    // to 400. A next_exp of 100 makes that span zero, for which the bar must be empty.
    for (const auto& [next_exp, width] : {std::pair{400, 112}, {100, 0}}) {
        player.next_exp = next_exp;
        redraw();
        EXPECT_EQ(frame().child("mask_bar").width(), width);
    }
    // Minutes do not roll over into hours: 6000 seconds read 100:00.
    for (const auto& [remain, clock] : {std::pair{6000, "100:00"}, {59, "00:59"}}) {
        tickTo(player.ap_update_remain, remain);
        EXPECT_EQ(game.textOf("text_time"), clock);
        game.look("frame-refill");
    }
    player.ap_update_remain.setCount(0);
    redraw();
    EXPECT_FALSE(game.sees("mc_ap_time"));
}

TEST_F(Frame, TheArenaBadgeTakesTurnsBetweenLabelAndTime) {
    const auto badge = [&] { return game.sees("mc_arena_remain") ? game.textOf("mc_arena_remain/text_remain") : ""; };
    const std::string soon = L::g("UI_TEXT.PAGE_BATTLE.READY_TO_SKIRMISH");
    player.arena_on = false;
    // The badge appears at two hours, not a second sooner: 7201 shows nothing, 7200 the label,
    // 7199 the time and 7196 the label again. A hidden badge reads as an empty text.
    for (const auto& [remain, shown] :
         {std::pair<int, std::string>{7201, ""}, {7200, soon}, {7199, "01:59:59"}, {7196, soon}}) {
        tickTo(player.arena_next_remain, remain);
        EXPECT_EQ(badge(), shown) << remain;
    }
    player.arena_on = true;
    tickTo(player.arena_end_remain, 600);
    EXPECT_EQ(badge(), L::g("UI_TEXT.PAGE_BATTLE.NOW_SKIRMISH"));
    player.arena_state = 3;
    tickTo(player.arena_end_remain, 500);
    EXPECT_EQ(badge(), "");
}

TEST_F(Frame, NinePixelsSlideTheTabBarAndEightAreATap) {
    const Point tab = centerOf("menu/btn_guildwar");
    game.drag(tab, {tab.x - 8.9, tab.y});
    EXPECT_EQ(game.dismiss(), "준비중입니다.");

    // Nine pixels exactly make a slide: no popup opens, and the menu moves from its rightmost
    // place, 143, to 134. The 8.9 pixels above still counted as a tap.
    Stage::press(tab);
    Stage::move({tab.x - 9, tab.y});
    Stage::release(tab);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_EQ(frame().child("menu").x, 134);

    // Long drags to either side stop at the bar's limits, 90 and 143.
    game.drag(tab, {0, 900});
    EXPECT_EQ(frame().child("menu").x, 90);
    game.look("frame-slid");
    game.drag(tab, {719, tab.y});
    EXPECT_EQ(frame().child("menu").x, 143);

    // The tab under the finger as it lifts is the one that acts.
    game.drag({tab.x, tab.y - 60}, tab);
    EXPECT_EQ(game.dismiss(), "준비중입니다.");
    game.drag(tab, {tab.x, 900});
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(Frame, TabsSayWhyTheyRefuseButAreSilentDuringTheArenaSearch) {
    player.arena_state = 3;
    player.arena_on = true;
    game.tap("menu/btn_arena");
    EXPECT_EQ(game.dismiss(), "이번 투기장 경기는\n이미 참가하였습니다.");
    player.arena_on = false;
    game.tap("menu/btn_arena");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_BATTLE_MAIN.ARENA_CLOSED"));

    player.deploy1 = player.deploy2 = player.deploy3 = player.deploy4 = 0;
    game.tap("menu/btn_battle");
    EXPECT_EQ(game.dismiss(), "군단 배치를 확인해주세요.");

    // Under this lock the controls neither open a popup to say why nor change the page.
    TempData::arena_progress_lock = true;
    for (const char* control : {"menu/btn_battle", "menu/btn_hero", "menu/btn_option", "btn_cash", "on_town"}) {
        game.press(control);
    }
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
}

TEST_F(Frame, TheTutorialBarLightsItsTabEvenWhenItRefuses) {
    player.tutorialed = 0;
    redraw();
    EXPECT_FALSE(game.sees("menu"));
    // The ordinary menu is hidden until the tutorial is done, so the tutorial's bar is tapped by
    // stage position.
    game.tap({453, 1190});
    EXPECT_EQ(game.dismiss(), "You haven't completed the tutorial yet!");
    EXPECT_TRUE(game.sees("menu_tuto/on_battle"));
    game.look("frame-tutorial");
    game.tap({63, 1170});
    EXPECT_FALSE(game.sees("menu_tuto/on_battle"));
}

TEST_F(Frame, MarkersAndTheStatusBarFollowThePages) {
    game.run([] { PageControl::load("shop"); });
    game.frames(18);
    EXPECT_TRUE(game.sees("menu/on_shop"));
    EXPECT_FALSE(game.sees("on_town"));
    game.run([] { PageControl::load("mine"); });
    game.frames(18);
    EXPECT_FALSE(game.sees("menu/on_shop"));
    EXPECT_EQ(frame().child("upper").y, -68);
    game.look("frame-raised");

    game.press("btn_town");
    game.frames(18);
    EXPECT_TRUE(game.sees("on_town"));
    EXPECT_EQ(frame().child("upper").y, 0);
}

TEST_F(Frame, OneTooltipShowsAtATime) {
    for (const char* stock : {"ap", "gold", "mana", "medal"}) {
        game.tap(cat("btn_", stock, "_tip"));
        EXPECT_TRUE(game.sees(cat("mc_", stock, "_press")));
        game.look(cat("frame-tip-", stock));
    }
    // Medal was opened last, so mana's tooltip must have closed by itself. A tap on the open
    // tooltip, or elsewhere on the stage, closes it too.
    EXPECT_FALSE(game.sees("mc_mana_press"));
    game.tap("mc_medal_press");
    EXPECT_FALSE(game.sees("mc_medal_press"));
    game.tap("btn_ap_tip");
    game.tap({600, 780});
    EXPECT_FALSE(game.sees("mc_ap_press"));
}

}  // namespace
}  // namespace gorvane
