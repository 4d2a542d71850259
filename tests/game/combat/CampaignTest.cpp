/*
 * Drives the labyrinth, arena, raid and ranking screens through a simulated game and checks what
 * the page shows, which requests reached the server and what the client's global data holds
 * afterwards. A test builds its own Game, then shapes the server's state with patchState or a
 * canned answer before the load or refresh that reads it, and taps its way on from there. Fights
 * go through finishFight, which returns once the result has closed. Time is counted in frames, 24
 * to the second, so several checks hold only because of the exact number of frames run before
 * them.
 */
#include "game/control/LoadingControl.h"
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/base/RaidBase.h"
#include "game/data/model/PlayerRaid.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/RankingLogic.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs in as part of the visit, so server state has to be patched before this call. A test that
// must touch client data between the login and the page calls enter() and PageControl::load
// itself.
void visit(Game& game, const char* page) {
    game.enter();
    game.run([page] { PageControl::load(page); });
    game.frames(20);
}

// The argument is the last stage won, so the next one to fight is one higher: 3 makes stage 4 the
// next.
void openGate(Game& game, int cleared) {
    game.server().patchState(cat(R"({"player":{"dungeon":)", cleared, "}}"));
    visit(game, "taros");
}

/// With the map at its top.
void tapStage(Game& game, const DungeonBase& stage, int off = 0) {
    // A stage's coordinates count from the map's origin, which lies at 55, 420 while the map is
    // unscrolled. The offset shifts the tap equally right and down, to probe how far from its
    // point a stage still reacts.
    game.tap(Point{55.0 + stage.x + off, 420.0 + stage.y + off});
}

void tapStage(Game& game, int level, int off = 0) {
    tapStage(game, *GameData::dungeon_map.at(level), off);
}

/// Through the playback and every view of the result.
void finishFight(Game& game) {
    game.expect("ResultPage", 180);
    // Bounded to eight rounds, so a result that refuses to close fails the assertion below instead
    // of looping forever. The button is looked for again in each round because a view may not have
    // it yet.
    for (int view = 0; view < 8 && game.sees("ResultPage"); ++view) {
        game.frames(120);
        if (game.sees("ResultPage/btn")) game.press("ResultPage/btn");
    }
    // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
    ASSERT_FALSE(game.sees("ResultPage"));
    game.frames(20);
}

TEST(Labyrinth, TheTutorialsPointsLeadThroughTheFirstStage) {
    Game game;
    openGate(game, 0);
    game.look("taros_start");
    game.tap(Point{240, 590});
    game.tap(Point{675, 280});
    // The tap between the two on the same point must open nothing.
    EXPECT_THAT(game.popups(), IsEmpty());
    game.tap(Point{240, 590});
    game.press("btn_skip");
    EXPECT_FALSE(TempData::skip_taros);
    game.look("taros_card");
    game.tap(Point{350, 920});
    game.settle();
    EXPECT_EQ(game.sent("dungeon/doBattle").param("level"), "1");
    EXPECT_TRUE(game.sees("BattlePage"));
    finishFight(game);
    EXPECT_EQ(GameData::player.dungeon, 1);

    // Stage 1 now counts as cleared. Fighting it again must not bring up BattlePage, so
    // finishFight meets the result without a playback before it.
    tapStage(game, 1);
    game.press("TartarosPopup/btn_battle");
    EXPECT_FALSE(game.sees("BattlePage"));
    finishFight(game);
    game.press("TarosGatePage/btn_back");
    EXPECT_THAT(game.pages(), Contains("TownPage"));
}

TEST(Labyrinth, ThreeStagesBeyondTheNextCanBeLookedAt) {
    Game game;
    openGate(game, 3);
    // With 3 cleared, stage 4 is next and 5 to 7 may be looked at, though not fought. An offset of
    // 25 still hits stage 7 and 26 misses it, which pins the edge of its touch area; stage 8 does
    // not react even at its own point.
    tapStage(game, 7, 25);
    EXPECT_EQ(game.textOf("TartarosPopup/text_level"), "Labyrinth 7");
    EXPECT_FALSE(game.sees("TartarosPopup/btn_battle"));
    game.look("taros_locked");
    // Closes the popup, so that the empty list at the end proves the two later taps opened
    // nothing.
    game.back();
    tapStage(game, 7, 26);
    tapStage(game, 8);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Labyrinth, EnglishRefusesTheLowerFloors) {
    Game game;
    openGate(game, 95);
    EXPECT_TRUE(game.sees("\"Update Coming.\""));
    // The notice has to go first, as it lies over the gate. Behind it the page stands on the first
    // floor, although 95 cleared stages would open on the fourth in Korean.
    game.back();
    EXPECT_TRUE(game.sees("on_1st"));
    EXPECT_FALSE(game.sees("mc_cover_2nd"));
    EXPECT_TRUE(game.sees("mc_cover_3rd"));
    game.press("btn_2nd");
    // A drag across the map must not count as a tap on a stage.
    game.drag({360, 1000}, {360, 500});
    EXPECT_THAT(game.popups(), IsEmpty());
    game.look("taros_floor2");
}

TEST(Labyrinth, KoreanOpensOnTheDeepestFloorEntered) {
    Game game({.lang = "ko"});
    openGate(game, 91);
    EXPECT_TRUE(game.sees("on_4th"));
    game.look("taros_floor4");
    game.press("btn_3rd");
    game.look("taros_floor3");
}

struct FloorCase {
    int cleared;
    int fourth_floor_tunable;
    // The ending of the marker for the floor on show when the gate opens: "2nd" stands for on_2nd.
    const char* first_floor;
    /// Floors 2, 3 and 4.
    std::array<bool, 3> covered;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter with it, so
// a failing case reads Cleared90FourthFloor0 instead of a dump of bytes.
void PrintTo(const FloorCase& c, std::ostream* out) {
    *out << "Cleared" << c.cleared << "FourthFloor" << c.fourth_floor_tunable;
}

class LabyrinthFloors : public testing::TestWithParam<FloorCase> {};

TEST_P(LabyrinthFloors, OpenWithProgressAndTheFourthWithItsTunable) {
    const FloorCase& c = GetParam();
    const std::string tunable = cat("<v><key>ValueDungeonOpen</key><value>", c.fourth_floor_tunable, "</value></v>");
    // The tunable travels in the login reply, so the interceptor has to be in place before
    // openGate logs in. Both lambdas capture the string by value, as the reply comes after they
    // were set up. The entry goes in just before the list's closing tag; a reply without that tag
    // would make insert throw, since find would return npos.
    Game game({.lang = "ko", .prepare = [tunable](standin::Server& server) {
                   server.intercept("auth/DeviceLogin", [tunable](standin::Reply& reply) {
                       reply.body.insert(reply.body.find("</v_list>"), tunable);
                   });
               }});
    openGate(game, c.cleared);
    EXPECT_TRUE(game.sees(cat("on_", c.first_floor)));
    // Same order as FloorCase::covered, as one index serves both.
    const char* floors[] = {"2nd", "3rd", "4th"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.sees(cat("mc_cover_", floors[i])), c.covered[i]) << floors[i];
}

// Neighbouring values straddle the limits. Floor 2 is covered at 29 cleared and open at 30, yet
// the page opens on it only from 31, when the last stage won lies on that floor. At 90 the page
// still opens on the third, and the tunable alone decides whether the fourth is covered.
INSTANTIATE_TEST_SUITE_P(
    Labyrinth, LabyrinthFloors,
    testing::Values(FloorCase{29, 1, "1st", {true, true, true}}, FloorCase{30, 1, "1st", {false, true, true}},
                    FloorCase{31, 1, "2nd", {false, true, true}}, FloorCase{61, 1, "3rd", {false, false, true}},
                    FloorCase{90, 0, "3rd", {false, false, true}}, FloorCase{90, 1, "3rd", {false, false, false}}));

TEST(Labyrinth, TheEventPaysCoinsForItsDraw) {
    Game game;
    openGate(game, 30);
    EXPECT_TRUE(game.sees("on_1st"));
    EXPECT_FALSE(game.sees("mc_cover_2nd"));
    game.press("TarosGatePage/btn_event");
    game.look("event_map");
    // The event's stages come from their own map but are placed from the same origin as the
    // labyrinth's.
    tapStage(game, *GameData::event_dungeon_map.at(2));
    EXPECT_EQ(game.textOf("text_reward2"), "+1,000");
    game.look("event_card");
    game.press("TartarosPopup/btn_battle");
    EXPECT_EQ(game.sent("event/doBattle").param("level"), "2");
    finishFight(game);

    game.press("btn_event_rank");
    EXPECT_EQ(game.countSent("event/RankList"), 2);
    game.look("event_ranking");
    // Changes the client's copy only. A draw costs 10 coins, so with 9 the press must be stopped
    // before a request is sent, and with 10 it goes through.
    GameData::player.event_coin = 9;
    game.press("btn_gacha");
    EXPECT_EQ(game.countSent("event/doGacha"), 0);
    game.back();
    GameData::player.event_coin = 10;
    game.press("btn_gacha");
    // After the draw the page shows the balance the server holds, not one worked out from the 10
    // set here.
    EXPECT_EQ(game.textOf("text_point"), game.server().state("/event/coin"));
}

TEST(Arena, ARunFromEntryToThePrize) {
    Game game;
    visit(game, "arena");
    game.look("arena_entry");
    game.press("btn_join");
    game.press("btn_ok");
    game.back();
    game.frames(24);
    game.look("arena_progress");

    game.press("ArenaPage/btn_battle");
    game.frames(60);
    EXPECT_TRUE(TempData::arena_progress_lock);
    game.look("arena_search");
    game.expect("btn_3");
    game.frames(24);
    EXPECT_EQ(game.textOf("text_message"), "Choose your opponent.");
    game.look("arena_pick");
    game.tap("btn_3");
    // The chosen card stays on show before the fight is requested: after 47 frames nothing has
    // been sent, and one more frame sends it. Changing that delay means changing both counts.
    game.frames(47);
    EXPECT_EQ(game.countSent("arena/doBattle"), 0);
    game.look("arena_picked");
    game.frames(1);
    game.settle();
    EXPECT_EQ(game.sent("arena/doBattle").param("target_idx"), "3");
    EXPECT_FALSE(LoadingControl::isLoading());
    finishFight(game);

    game.server().patchState(R"({"arena":{"win":3,"lose":1}})");
    // Loaded directly, since visit would log in a second time.
    game.run([] { PageControl::load("arena"); });
    game.look("arena_outlook");
    game.press("btn_end");
    game.press("btn_ok");
    game.back();
    game.look("arena_reward");
    game.press("btn_reward");
    game.expect("TownPage");
    // Elsewhere in these tests 1 stands for a run under way and 2 for a prize still waiting;
    // taking the prize leaves 3.
    EXPECT_EQ(GameData::player.arena_state, 3);
}

TEST(Arena, ARewardLeftFromAnEarlierSessionShowsItsWinsAndItsPrize) {
    Game game;
    game.server().patchState(R"({"arena":{"state":2,"win":3,"lose":3,"entered_season":1}})");
    visit(game, "arena");
    EXPECT_EQ(game.textOf("reward/text_cur_desc"), "( 3승 달성 보상 )");
    EXPECT_TRUE(game.sees("reward1/text_amount"));
    game.look("arena_reward_kept");
}

TEST(Arena, TheStripDrawsEquipmentAndHeroesInPlaceOfTheirSlots) {
    Game game;
    game.server().patchState(R"({"arena":{"state":1,"entered_season":1}})");
    // Login and page load are split here because the reward flag below must be set between them.
    game.enter();
    // Five rewards in one list. The first, g0*500, must read "+500" in the first slot, while slots
    // 2 to 4 stay hidden. The equipment's id is taken from the loaded table, so the reward names a
    // model that exists there.
    game.answer("arena/ArenaData", cat("<a><player_arena><state>1</state><curr_reward>g0*500 h0_12-3*1 e",
                                       GameData::equip_model_map.begin()->first,
                                       "_1-1*1 i1_2-3*12 m0*5</curr_reward></player_arena></a>"));
    TempData::arena_reward_view = true;
    game.run([] { PageControl::load("arena"); });
    EXPECT_EQ(game.textOf("reward1/text_amount"), "+500");
    for (const char* part : {"reward2", "reward3", "reward4", "mc_next_reward"}) EXPECT_FALSE(game.sees(part)) << part;
    game.look("arena_strip");
    game.press("btn_try");
    EXPECT_TRUE(game.sees("challenge"));
}

TEST(Arena, AnEmptyCardDoesNothingAndARefusedPickLeavesNoLoadingWindow) {
    Game game;
    game.server().patchState(R"({"arena":{"state":1,"entered_season":1}})");
    // One opponent only, so the second card is empty. The name carries escaped markup, which must
    // reach the screen as plain characters.
    game.answer("arena/ArenaData",
                "<a><player_arena><state>1</state><goal_lose>7</goal_lose><lose>2</lose><list>"
                "<data><name>&lt;b&gt;Ajax</name><image>3</image></data></list></player_arena></a>");
    visit(game, "arena");
    game.tap("btn_2");
    EXPECT_FALSE(LoadingControl::isLoading());
    game.look("arena_one_card");
    game.tap("btn_1");
    // Longer than the 48 frames a pick stays on show, so the request has gone out and its refusal
    // can be checked.
    game.frames(50);
    game.settle();
    EXPECT_EQ(game.textOf("text_message3"), "<b>Ajax !!");
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
    EXPECT_FALSE(LoadingControl::isLoading());
}

TEST(Raid, AnAttackScoresAndThePageRefreshesOnlyWhileShown) {
    Game game;
    visit(game, "raid");
    game.frames(24);
    game.press("btn_raid");
    game.frames(20);
    game.press("mc_btn_raid");
    finishFight(game);
    EXPECT_GT(GameData::player_raid.point, 0);
    EXPECT_TRUE(game.sees("mc_cooltime"));
    game.look("raid");

    game.press("btn_rank");
    game.look("raid_ranking");
    // Read before the draw, which costs 10, so the text can be compared with the difference.
    const int coins = GameData::player_raid.coin;
    game.press("btn_gacha");
    EXPECT_EQ(game.textOf("text_point"), toText(coins - 10));
    game.frames(120);
    game.back();

    const int asked = game.countSent("raid/RaidInfo");
    // Twenty seconds. The background poll asks once a minute and could add one request at most, so
    // two or more show that the page refreshes by itself.
    game.frames(20 * 24);
    EXPECT_GE(game.countSent("raid/RaidInfo"), asked + 2);
    game.back();
    const int asked_when_left = game.countSent("raid/RaidInfo");
    // With the page left, thirty seconds have room for a single request from the minute poll, and
    // no more.
    game.frames(30 * 24);
    EXPECT_LE(game.countSent("raid/RaidInfo"), asked_when_left + 1);
}

TEST(Raid, PointsAreBoughtAndTheEndIsAnnounced) {
    Game game;
    // Without raid points, the button that would start the attack opens the purchase instead.
    game.server().patchState(R"({"raid":{"rp":0}})");
    visit(game, "raid");
    game.press("btn_raid");
    game.frames(20);
    game.press("mc_btn_raid");
    game.look("raid_buy");
    game.press("RaidBuyPopup/btn_cash");
    game.press("btn_ok");
    EXPECT_EQ(game.sent("raid/doBuyRp").param("type"), "2");
    EXPECT_FALSE(game.sees("RaidBuyPopup"));
    while (!game.popups().empty()) game.back();

    // Repeats the sequence number the client already holds and changes only the boss, whose hit
    // points drop to 0. That is what announces the end.
    game.answer("raid/RaidInfo",
                cat("<a><raid><id>1</id><seq>", GameData::raid.seq,
                    "</seq><event><type>boss</type><title>Typhon</title><hp>0</hp></event></raid></a>"));
    game.press("btn_refresh");
    EXPECT_THAT(game.popups(), ElementsAre("RaidEndPopup"));
    game.look("raid_end");
    game.press("RaidEndPopup/btn_close");
    EXPECT_EQ(game.textOf("text_hp"), "0%");
    EXPECT_TRUE(game.sees("mc_success"));
    EXPECT_FALSE(game.sees("mc_remain"));
    game.look("raid_slain");

    // An answer without a raid clears the record, and the page gives way to BattleMainPage.
    game.answer("raid/RaidInfo", "<a/>");
    game.press("btn_refresh");
    EXPECT_THAT(game.pages(), Contains("BattleMainPage"));
}

TEST(Raid, ThePollAsksEveryMinuteWhileARaidIsKnownAndIdlesWithoutOne) {
    constexpr int MINUTE = 60 * 24;
    Game game;
    game.enter();
    // The run's first status names the raid, so its line-up and the player's raid record follow.
    ASSERT_GT(GameData::raid.id, 0);
    EXPECT_EQ(game.countSent("raid/RaidBossInfo"), 1);
    const int frame_entry = game.countSent("raid/RaidInfo");

    // One second beyond the minute, so the poll falls inside the wait wherever the timer stood.
    game.frames(MINUTE + 24);
    game.settle();
    EXPECT_EQ(game.countSent("raid/RaidInfo"), frame_entry + 1);
    EXPECT_EQ(game.countSent("raid/RaidBossInfo"), 1) << "the same sequence number";

    game.answer("raid/RaidInfo", "<a/>");
    game.frames(MINUTE);
    game.settle();
    EXPECT_EQ(GameData::raid.id, 0);
    const int emptied = game.countSent("raid/RaidInfo");
    // Two whole minutes without a request show that the poll has stopped, not merely that it is
    // late.
    game.frames(2 * MINUTE + 24);
    game.settle();
    EXPECT_EQ(game.countSent("raid/RaidInfo"), emptied);

    // Once idle, the poll needs this pair of calls to ask again.
    game.run([] {
        RaidLogic::initTimer();
        RaidLogic::loadRaidInfoFirst();
    });
    EXPECT_EQ(game.countSent("raid/RaidInfo"), emptied + 1);
}

TEST(Ranking, EachTabKeepsItsPageAndTheEndsAreShut) {
    Game game;
    game.enter();
    game.run(&RankingLogic::requestRankingPopup);
    // No page is known yet, and -1 goes out in place of a number.
    EXPECT_EQ(game.server().received("player/RankList").at(0).param("page"), "-1");
    EXPECT_EQ(game.countSent("player/RankList"), 2);
    game.press("btn_page5");
    // Page 5 is the last, so a tap here must leave curr_page as it is.
    game.tap(Point{630, 200});
    game.settle();
    EXPECT_EQ(RankingLogic::curr_page, 5);
    EXPECT_FALSE(game.sees("bg123"));
    game.press("btn_page1");
    EXPECT_TRUE(game.sees("bg123"));
    game.look("ranking_players");
    // Moves the players' tab to page 2, the number expected when the popup is reopened at the end.
    // The guild tab still begins at -1, as it keeps its own page.
    game.press("btn_next");

    game.press("RankingPopup/btn_guild");
    EXPECT_EQ(game.sent("guild/RankingList").param("page"), "-1");
    game.look("ranking_guilds");
    game.back();
    game.run(&RankingLogic::requestRankingPopup);
    EXPECT_EQ(game.sent("player/RankList").param("page"), "2");
    EXPECT_TRUE(game.sees("on_per"));
}

}  // namespace
}  // namespace gorvane
