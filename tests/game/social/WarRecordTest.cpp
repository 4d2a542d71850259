/*
 * Checks the war record WarBase without any screen: who can be attacked, how a war ends, how the
 * ranking is numbered and how guild names are written. The fixture reports a running war to the
 * shared GameData::cur_war, and the tests add defenders or further reports. Defenders arrive
 * separately from the report, and both are needed to tell their states.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/BattlePlayer.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/WarPlayer.h"
#include "platform/base/Strings.h"
#include "support/Column.h"

namespace gorvane {
namespace {

using testing::ElementsAre;

/// The player's guild 20 is attacked by guild 10, whose first two defenders are beaten and whose third slot is empty.
class WarRecord : public testing::Test {
protected:
    WarRecord() {
        // Equal to the target of the report, which puts the player on the defending side and makes
        // guild 10 the enemy.
        GameData::player.guild_id = 20;
        report("<state>OnWar</state><end_remain>600</end_remain>");
    }

    // Binds the same slots each time, varying only the state passed in. Slot 3 of the attackers is
    // left out, and only slots 4 and 5 have an amount left, so 11 and 12 count as beaten.
    void report(const std::string& state) {
        war.setData(Xml::parse(cat("<war><id>3</id><src>10</src><target>20</target>", state, R"(
            <s1>11</s1><s2>12</s2><s4>14</s4><s5>15</s5><sa4>40</sa4><sa5>50</sa5><sma4>400</sma4>
            <t2>22</t2><ta2>7</ta2><tw2>3</tw2><src_count>4</src_count><src_revive>1</src_revive>
            <src_short>&lt;b</src_short><src_name>$2 &amp; co</src_name></war>)")));
    }

    void loadDefenders(std::initializer_list<int> ids) {
        std::string rows;
        for (const int id : ids) rows += cat("<battle_player><id>", id, "</id></battle_player>");
        war.updateBattleList(Xml::parse(cat("<answer><battle_player_list>", rows, "</battle_player_list></answer>")));
    }

    // A reference to the static record, so what one test leaves behind is still there when the
    // next constructor reports.
    WarBase& war = GameData::cur_war;
};

TEST_F(WarRecord, OnlyTheFirstStandingDefenderCanBeAttacked) {
    // Out of order and mixed with 22 from the player's own guild and the unknown 99; the enemy
    // list must come back in slot order without either.
    loadDefenders({15, 22, 99, 11, 14, 12});
    const auto enemies = war.getBattleList();
    EXPECT_THAT(column(enemies, &BattlePlayer::id), ElementsAre(11, 12, 14, 15));
    // 100 marks the beaten, 1 the one who can be attacked and 10 those who must wait. With slot 3
    // empty the turn passes to 14.
    EXPECT_THAT(column(enemies, &BattlePlayer::war_state), ElementsAre(100, 100, 1, 10));
    EXPECT_THAT(column(enemies, &BattlePlayer::crown), ElementsAre(0, 0, 0, 3));
    EXPECT_THAT(column(enemies, &BattlePlayer::max_amount), ElementsAre(0, 0, 400, 0));

    war.chkRemain();
    EXPECT_EQ(war.getEnemyRemain(), 6);
    EXPECT_EQ(war.getAllyRemain(), 1);

    report("<state>OnWar</state><end_remain>500</end_remain>");
    // A repeated report rebuilds the list of defences and doesn't append to it, so the single
    // entry of slot 2 stays single.
    EXPECT_THAT(column(war.def_list, &WarPlayer::order), ElementsAre(2));
    EXPECT_THAT(column(war.def_list, &WarPlayer::def), ElementsAre(3));
}

TEST_F(WarRecord, ADefenderWhoIsNotLoadedStillHoldsTheLine) {
    loadDefenders({11, 12, 15, 22});
    // 14 is missing from the loaded players but still stands in the report, so 15 keeps waiting
    // and isn't moved up.
    EXPECT_THAT(column(war.getBattleList(), &BattlePlayer::war_state), ElementsAre(100, 100, 10));
}

TEST_F(WarRecord, TheEndWaitsForARunningBattleAndComesOnce) {
    loadDefenders({11, 22});
    TempData::guildwar_in_state = true;
    EXPECT_EQ(war.getWinResult(), 0);

    report("<state>After</state><result>TargetWin</result><remove_remain>30</remove_remain>");
    // Reads the flag and clears it in one step, so that the check after the next report can show
    // that the end isn't announced a second time.
    EXPECT_TRUE(std::exchange(TempData::guildwar_end_pop, false));
    EXPECT_EQ(war.getWin(), 1);
    EXPECT_EQ(war.getWinResult(), 1);
    war.clearChk();
    // With 30 still left before removal, clearChk keeps the record; the report below brings that
    // down to 0, and the id is then 0 as well.
    EXPECT_EQ(war.id, 3);

    report("<state>After</state><result>SrcWin</result><remove_remain>0</remove_remain>");
    EXPECT_FALSE(TempData::guildwar_end_pop);
    EXPECT_EQ(war.getWinResult(), 2);
    EXPECT_EQ(war.id, 0);
    EXPECT_FALSE(war.hasDefenders());
}

TEST_F(WarRecord, TheRankingIsNumberedByPointsAndOutlivesAnAnswerWithoutOne) {
    war.updateInfo(Xml::parse(R"(<answer><war_player_list>
        <war_player><player_id>1</player_id><point>5</point></war_player>
        <war_player><player_id>2</player_id><point>40</point></war_player></war_player_list></answer>)"));
    war.updateInfo(Xml::parse("<answer/>"));
    // Ranks follow the points, so the player with 40 comes before the one with 5, and the answer
    // without a list leaves both in place.
    EXPECT_THAT(column(war.war_player_list, &WarPlayer::player_id), ElementsAre(2, 1));
    EXPECT_THAT(column(war.war_player_list, &WarPlayer::rank), ElementsAre(1, 2));
}

TEST_F(WarRecord, GuildNamesAreEscapedOnlyInHtml) {
    // The dollar is written as an entity too, so a later pattern replacement can't take $2 for a
    // group. getGuildShort returns the plain text.
    EXPECT_EQ(war.getEnemyGuildName(), "[&lt;b] <font color='#FFFFFF'>&#36;2 &amp; co</font>");
    EXPECT_EQ(war.getGuildShort(10), "<b");
}

}  // namespace
}  // namespace gorvane
