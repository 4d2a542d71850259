/*
 * Checks how the player and opponent records read their fields, above all what a missing child or
 * value does. Some values are kept, some are cleared and some stop a countdown, so many tests bind
 * twice and compare. Packed strings such as levels, reports and purchase digits are read by
 * position. Time is moved on with wait, and hero and unit lookups rely on the fixture's tables.
 */
#include "data/DataTest.h"
#include "game/data/BattlePlayer.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using PlayerRecord = DataTest;

TEST_F(PlayerRecord, CountdownsRestartOrStopWithEachBind) {
    player.setData(xml("build_remain=300.9 ap_update_remain=60 listup_remain=6"));
    wait(2.5);
    // The fraction of 300.9 is dropped, and 2.5 seconds make two whole ticks.
    EXPECT_EQ(player.build_remain.count, 298);

    player.setData(xml("build_remain=300 listup_remain=5"));
    EXPECT_EQ(player.build_remain.count, 300);
    // A countdown whose field is missing from the new data stops.
    EXPECT_FALSE(player.ap_update_remain.is_tick);
    EXPECT_EQ(player.listup_remain.count, 4);
}

TEST_F(PlayerRecord, ArenaSeasonChangesOnlyWithAnArenaChild) {
    // A sent `on` counts as on even with 0, and the empty child below turns it off.
    player.setData(xml("", tag("arena", "on=0 name=Spring next=90")));
    player.setData(xml(""));
    EXPECT_TRUE(player.arena_on);
    EXPECT_EQ(player.arena_name, "Spring");

    player.setData(xml("", tag("arena", "")));
    EXPECT_FALSE(player.arena_on);
    EXPECT_EQ(player.arena_next, 0);
    // The empty child clears arena_next but leaves this countdown's 90 as it was.
    EXPECT_EQ(player.arena_next_remain.count, 90);
}

TEST_F(PlayerRecord, ArenaRunIsResetByAnAnswerWithoutOne) {
    player.setArenaData(
        xml("", tag("player_arena", "win=2 curr_reward=g0*5", tag("list", "", tag("data", "name=Io image_god=3")))));
    EXPECT_EQ(player.arena_reward, "g0*5");
    EXPECT_THAT(column(player.arena_list, &BattlePlayer::god), ElementsAre(3));
    player.setArenaData(xml(""));
    EXPECT_EQ(player.arena_win, 0);
    EXPECT_TRUE(player.arena_list.empty());
}

TEST_F(PlayerRecord, LevelStringsHoldTwoDigitsEach) {
    // Pairs are read from the left, one for each building. The lone 3 that ends "01023" is
    // ignored, and "x1" and "-1" count as 0 without shifting the 07 after them.
    const std::map<std::string, std::vector<int>> cases = {{"010203040516", {1, 2, 3, 4, 5, 16}},
                                                           {"01023", {1, 2, 0, 0, 0, 0}},
                                                           {"x1-107", {0, 0, 7, 0, 0, 0}},
                                                           {"", {0, 0, 0, 0, 0, 0}}};
    for (const auto& [text, levels] : cases) {
        player.setData(xml(cat("build=", text)));
        for (int idx = 1; idx <= 6; ++idx) EXPECT_EQ(GameData::getBuild(idx)->level, levels[idx - 1]) << text;
    }
    // Twelve pairs, the last of them for research 12.
    player.setData(xml("research=010000000000000000000023"));
    EXPECT_EQ(GameData::getResearch(12)->level, 23);
}

TEST_F(PlayerRecord, AttackReportsAddUp) {
    // A report needs its first four numbers. The third one lacks just the mana and still counts,
    // the shorter ones add nothing: 3 * 3 attacks, 3 * 500 gold, but 2 * 300 mana.
    for (const char* report : {"3;1;20;500;300", "3;1;20;500;300", "3;1;20;500", "3;1;20", "0", ""}) {
        player.setData(xml(cat("report=", report)));
    }
    EXPECT_THAT(
        (std::array{player.attacked_cnt, player.lose_cnt, player.lost_territory, player.lost_gold, player.lost_mana}),
        ElementsAre(9, 3, 60, 1500, 600));
}

TEST_F(PlayerRecord, ProtectionStopsAtZeroOnlyForThePlayer) {
    Loop::setEpoch(1'000'000'000);
    BattlePlayer rival;
    player.setData(xml("on_battle_remain=100"));
    rival.setData(xml("on_battle_remain=100"));
    wait(30.6);
    // Whole seconds passed are taken off: 100 - 30. After 200.5 seconds the rival stands at 100 -
    // 200, while the player stops at 0.
    EXPECT_EQ(player.getOnBattleRemain(), 70);
    EXPECT_EQ(rival.getOnBattleRemain(), 70);
    wait(169.9);
    EXPECT_EQ(player.getOnBattleRemain(), 0);
    EXPECT_EQ(rival.getOnBattleRemain(), -100);
    EXPECT_EQ(rival.getOnRevengeRemain(), -1);
    player.setData(xml(""));
    // -1 means that no protection was sent, as opposed to 0 for one that has run out.
    EXPECT_EQ(player.getOnBattleRemain(), -1);
}

TEST_F(PlayerRecord, HigherCubeBonusesStayWhenNotSent) {
    player.setCubeData(xml("grade1=2 bonus=1 bonus2=2 bonus3=3 bonus4=4"));
    player.setCubeData(xml("bonus=9"));
    // Counts have no such memory: a grade that is not sent goes to 0.
    EXPECT_EQ(player.getCubeCount(1), 0);
    EXPECT_EQ(player.getCubeBonus(1), 9);
    EXPECT_EQ(player.getCubeBonus(4), 4);
    // Numbers outside the four grades read as 0.
    EXPECT_EQ(player.getCubeBonus(5) + player.getCubeCount(5) + player.getCubeCount(0), 0);
}

TEST_F(PlayerRecord, AMissingFirstPurchaseDigitLeavesTheBonusOpen) {
    // The digits belong to ids 1 to 4, and a 1 marks a bonus already taken. Ids 5 and 6 have no
    // digit and stay open, while 0 and 7 have no bonus at all.
    player.setRecom(xml("", tag("player_recom", "first_cash=0110")));
    std::vector<int> open;
    for (int id = 0; id <= 7; ++id) {
        if (player.hasFirstPurchaseBonus(id)) open.push_back(id);
    }
    EXPECT_THAT(open, ElementsAre(1, 4, 5, 6));
}

TEST_F(PlayerRecord, ArmySlotsSkipUnknownHeroes) {
    EXPECT_FALSE(player.chkArmy());
    GameData::addHero(xml("id=10 model_id=4"));
    GameData::addHero(xml("id=11 model_id=4"));
    // Slot 1 names a hero that is not there. The two others are of unit 2, whose research level 3
    // gives 300 each, hence 600.
    player.setData(xml("god=1 research=0103 deploy1=404 deploy2=10 deploy4=11"));
    EXPECT_EQ(player.getTotalAmount(), 600);
    EXPECT_EQ(player.getModelId(1), 0);
    EXPECT_EQ(player.getModelId(2), 4);
    EXPECT_EQ(player.getOrderIdxheroId(10), 3);
    player.chkDeployUnit();
    EXPECT_TRUE(player.chkDeploy(2));
    EXPECT_FALSE(player.chkDeploy(1));
}

TEST_F(PlayerRecord, AnOpponentShowsItsFirstDeployedHero) {
    BattlePlayer known, unknown;
    known.setData(xml("image=7 is_npc=1 deploy_model2=5 deploy_model3=4"));
    // The search stops at the first filled slot: model 404 is unknown, so the sent image stays,
    // although slot 3 holds a known model.
    unknown.setData(xml("image=7 is_npc=2 deploy_model2=404 deploy_model3=4"));
    EXPECT_EQ(std::tuple(known.image, known.image_grade, known.image_idx, known.is_npc), std::tuple(51, 5, 2, true));
    EXPECT_EQ(std::tuple(unknown.image, unknown.image_idx, unknown.is_npc), std::tuple(7, 0, false));
}

}  // namespace
}  // namespace gorvane
