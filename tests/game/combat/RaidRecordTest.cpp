/*
 * Feeds hand-written XML to the game's one raid record and checks what it derives: the progress
 * code, the boss's percentage, the end flag, the clocks and the opponent for battle. The record
 * and the TempData flags are global and no fixture resets them between tests, so what one test
 * reports stays until another replaces it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/BattlePlayer.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/data/base/RaidBase.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

// An alias, not a copy: GameData::updateRaid changes the same object the tests read here.
RaidBase& raid = GameData::raid;

/// The sequence number stays 0, so that the record asks the server for nothing.
void report(const std::string& type, int hp, const std::string& more = "", int max_hp = 1000) {
    raid.setData(Xml::parse(cat("<raid><id>1</id><event><type>", type, "</type><hp>", hp, "</hp><max_hp>", max_hp,
                                "</max_hp></event>", more, "</raid>")));
}

std::string next(const std::string& type, int remain) {
    return cat("<next><type>", type, "</type><remain>", remain, "</remain></next>");
}

TEST(RaidRecord, ProgressFollowsThePhaseAndTheWaitForTheNextBoss) {
    TempData::raid_battle_in_state = true;
    EXPECT_EQ(raid.chk_progress(), 0);
    // The limit lies at 7200: with 7199 left, "none" gives 4 and "reward" gives 3; with 7200 they
    // give 0 and 2. A boss counts as 1 while it has a hit point left and as 2 at 0.
    const struct {
        const char* type;
        int hp;
        const char* next_type;
        int remain, progress;
    } cases[] = {{"none", 0, "boss", 7199, 4},   {"none", 0, "boss", 7200, 0},   {"reward", 0, "boss", 7199, 3},
                 {"reward", 0, "boss", 7200, 2}, {"boss", 1, "boss_end", 60, 1}, {"boss", 0, "boss_end", 60, 2},
                 {"none", 0, "reward", 60, 2},   {"boss_end", 5, "reward", 9, 2}};
    for (const auto& c : cases) {
        report(c.type, c.hp, next(c.next_type, c.remain));
        EXPECT_EQ(raid.chk_progress(), c.progress) << c.type << " then " << c.next_type << " in " << c.remain;
    }
}

TEST(RaidRecord, AStandingBossShowsAtLeastOnePercent) {
    // Percentages round down, 999 of 1000 to 99, but 1 of 1000 is lifted to 1. A maximum of 0 must
    // not divide. 290 guards against floating point, where 0.29 * 100 truncates to 28, and the
    // last row against 32-bit overflow when multiplying by 100. Values above the maximum are not
    // capped.
    const int cases[][3] = {{0, 1000, 0},    {1, 1000, 1},    {7, 0, 1},         {500, 1000, 50},
                            {999, 1000, 99}, {290, 1000, 29}, {1500, 1000, 150}, {1500000000, 2000000000, 75}};
    for (const auto& [hp, max_hp, percent] : cases) {
        report("reward", hp, "", max_hp);
        EXPECT_EQ(raid.getCurHp(), percent) << hp << " of " << max_hp;
    }
}

TEST(RaidRecord, OneBossPhaseEndsOnce) {
    TempData::raid_battle_in_state = true;
    const auto endsWith = [](const char* type, int hp) {
        report(type, hp);
        // Reads the flag and lowers it in one step, so each report is judged alone.
        return std::exchange(TempData::raid_end_state, false);
    };
    EXPECT_FALSE(endsWith("boss", 10));
    EXPECT_TRUE(endsWith("boss", 0));
    EXPECT_FALSE(endsWith("boss", 0));
    EXPECT_FALSE(endsWith("boss_end", 0));

    // A standing boss arms the flag again. This time the phase ends by its type, with hit points
    // left.
    EXPECT_FALSE(endsWith("boss", 10));
    EXPECT_TRUE(endsWith("boss_end", 10));
    EXPECT_FALSE(endsWith("boss_end", 10));
}

TEST(RaidRecord, ADuePhaseStartsTheRetryAndClearingLeavesTheClocksRunning) {
    // A wait of 0 is already due, so the retry clock starts at 5.
    report("none", 0, next("boss", 0));
    EXPECT_EQ(raid.update_remain.count, 0);
    EXPECT_EQ(raid.retry_update.count, 5);

    report("none", 0, next("boss", 90));
    GameData::updateRaid(Xml::parse("<answer/>"));
    EXPECT_EQ(raid.id, 0);
    EXPECT_EQ(raid.chk_progress(), 0);
    EXPECT_EQ(raid.update_remain.count, 90);
}

TEST(RaidRecord, TheBossBecomesAnOpponentOnceItsTemplateIsKnown) {
    report("boss", 400);
    // The line-up leaves gaps: places 1 and 3 fill deploy_model1 and deploy_model3, 2 and 4 stay
    // 0, and place 5 has no field among the four checked.
    raid.updateBossInfo(Xml::parse(R"(<answer><npc_list><npc><idx>1</idx><model_id>7</model_id></npc>
        <npc><idx>3</idx><model_id>8</model_id></npc><npc><idx>5</idx><model_id>9</model_id></npc></npc_list></answer>)"));
    raid.setBoss();
    EXPECT_FALSE(raid.battle_boss);

    GameData::heroModelLoaded(Xml::parse(R"(<answer><hero_model_list>
        <hero_model><id>7</id><name>Typhon</name><god>3</god></hero_model></hero_model_list></answer>)"));
    raid.setBoss();
    ASSERT_TRUE(raid.battle_boss);
    const BattlePlayer& boss = *raid.battle_boss;
    EXPECT_EQ(boss.name, "Typhon");
    EXPECT_EQ(boss.id, 9000);
    // 400 of 1000 hit points, as a percentage.
    EXPECT_EQ(boss.amount, 40);
    EXPECT_THAT((std::array{boss.deploy_model1, boss.deploy_model2, boss.deploy_model3, boss.deploy_model4}),
                testing::ElementsAre(7, 0, 8, 0));
}

}  // namespace
}  // namespace gorvane
