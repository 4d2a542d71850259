/*
 * Feeds small XML elements to the attendance, mail, member and guild records and checks the values
 * derived from them, without opening a screen. Several tests bind the same record twice, since a
 * later answer may lack elements that an earlier one had.
 */
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/data/model/Attendance.h"
#include "game/data/model/Mail.h"
#include "game/logic/GuildLogic.h"
#include "platform/loop/Loop.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

TEST(SocialRecord, CalendarDaysFillAGridOfFiveByFive) {
    // Days 1 and 5 are the ends of the first row, and day 6 starts the second. Numbers outside the
    // grid still get a place: 26 and 31 the first cell of the last row, -3 the very first cell.
    const int cases[][3] = {{1, 159, 364},  {5, 559, 364},  {6, 159, 498},  {13, 360, 630},
                            {25, 559, 898}, {26, 159, 898}, {31, 159, 898}, {-3, 159, 364}};
    for (const auto& [day, x, y] : cases) {
        Attendance cell;
        cell.setData(Xml::parse(cat("<attendance><day>", day, "</day></attendance>")));
        EXPECT_EQ(std::pair(cell.x, cell.y), std::pair(x, y)) << "day " << day;
    }
}

TEST(SocialRecord, AMailEscapesItsTextsAndKeepsThemWhenRebound) {
    L::setL("en", "UI_TEXT.PAGE_MAIL.TEXT_SENDER From");
    Mail mail;
    mail.setData(Xml::parse(R"(<mail><sender>&lt;i</sender><summary>a&amp;b</summary><detail>&lt;b&gt;&lt;</detail>
        <is_reward>1</is_reward><is_read>true</is_read></mail>)"));
    EXPECT_TRUE(mail.hasUnclaimedReward());
    // The flag was sent as the word true, which doesn't count as set, whereas the 1 of is_reward
    // does.
    EXPECT_FALSE(mail.is_read);
    EXPECT_EQ(mail.sender, "<i");

    // This element has no texts, so summary and detail must survive it, with the sender's prefix
    // neither lost nor added twice. The sender field keeps its raw form; the other two hold it
    // escaped, ready for HTML.
    mail.setData(Xml::parse("<mail><is_reward>1</is_reward><get_reward>1</get_reward></mail>"));
    EXPECT_FALSE(mail.hasUnclaimedReward());
    EXPECT_EQ(mail.summary, "From : &lt;i\na&amp;b");
    EXPECT_EQ(mail.detail, "<font size='23' color='#382f22'>From : &lt;i</font>\n\n&lt;b&gt;&lt;");
}

TEST(SocialRecord, AMembersLastLoginRecedesAndAnUnknownHeroIsSkipped) {
    // The clock is set before the binding because both times hang on it: at 5000 seconds a rest of
    // 60 ends at 5060, a fixed moment. A login 100 seconds ago becomes 130 once the loop has moved
    // on by 30,000 milliseconds.
    Loop::setEpoch(5000 * 1000);
    GuildMember member;
    member.setData(Xml::parse(R"(<player_guild><login_before>100</login_before><support_remain>60</support_remain>
        <player_hero_id>404</player_hero_id></player_guild>)"));
    Loop::advanceTo(Loop::now() + 30'000);
    EXPECT_EQ(member.getLoginLast(), 130);
    EXPECT_EQ(member.able_time, 5060);
    EXPECT_FALSE(member.hero_model);
}

TEST(SocialRecord, OnlyAnElementWithTradePointsSetsTheRefillClock) {
    GuildMember member;
    member.setData(Xml::parse("<m><trade_point_max>5</trade_point_max><trade_remain>90</trade_remain></m>"));
    // Without trade_point_max the clock keeps its 90 seconds; the next element has that maximum
    // but no remaining time, and so resets it to 0.
    member.setData(Xml::parse("<m><grade>2</grade></m>"));
    EXPECT_EQ(member.tp_update_remain.count, 90);
    member.setData(Xml::parse("<m><trade_point_max>5</trade_point_max></m>"));
    EXPECT_EQ(member.tp_update_remain.count, 0);
}

TEST(SocialRecord, AnUnrankedGuildLeavesTheShownRankAlone) {
    GuildLogic::updateGuildData(Xml::parse("<answer><guild><id>4</id><rank>12</rank></guild></answer>"));
    // Rank 0 means unranked: the guild is replaced by number 5 while the displayed rank stays 12.
    // The empty answer after it changes neither.
    GuildLogic::updateGuildData(Xml::parse("<answer><guild><id>5</id><rank>0</rank></guild></answer>"));
    GuildLogic::updateGuildData(Xml::parse("<answer/>"));
    EXPECT_EQ(GuildLogic::guild.id, 5);
    EXPECT_EQ(GameData::guild_rank, 12);
}

}  // namespace
}  // namespace gorvane
