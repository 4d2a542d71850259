#include <algorithm>
#include <set>
#include <string>

#include "Visitor.h"

namespace standin {
namespace {

int count(pugi::xml_node list) {
    return static_cast<int>(std::distance(list.begin(), list.end()));
}

pugi::xml_node chat(Visitor& visitor, const std::string& query = "") {
    return visitor.get("chat?" + query);
}

TEST(StandinGuilds, FoundingInvitingHandingOverAndLeaving) {
    Visitor visitor("new");
    visitor.server.patchState(R"({"player": {"name": "Newcomer"}})");
    EXPECT_EQ(visitor.refusal("guild/GuildData"), "player_not_in_guild");
    EXPECT_EQ(visitor.refusal("guild/doGuildCreate?name=amazons&shortcut=ZZ"), "exist_guild_name");
    EXPECT_EQ(visitor.refusal("guild/doGuildCreate?name=Heroes&shortcut=AMZ"), "exist_shortcut");
    const auto created = visitor.get("guild/doGuildCreate?name=Heroes&shortcut=HE&password=abcd");
    EXPECT_STREQ(created.child("player").child_value("guild_name"), "HE");

    EXPECT_EQ(visitor.refusal("guild/doInvite?user_name=Aspasia"), "already_in_guild");
    EXPECT_EQ(visitor.refusal("guild/doInvite?user_name=Solon"), "");
    EXPECT_EQ(count(visitor.get("guild/GuildData").child("member_list")), 2);
    EXPECT_EQ(visitor.refusal("guild/doSecGuild"), "no_sec_guild_master");
    EXPECT_STREQ(visitor.get("guild/doGuildAuth?member_id=158").child("guild").child_value("master_name"), "Solon");
    EXPECT_EQ(visitor.refusal("guild/doGuildExile?member_id=158"), "no_priv");
    EXPECT_EQ(visitor.refusal("guild/doGuildBreak"), "no_priv");
    EXPECT_STREQ(visitor.get("guild/doSecGuild").child("player").child_value("guild_id"), "0");

    EXPECT_EQ(number(visitor.get("guild/GuildList"), "player_guild/sec_at"), visitor.now);
    EXPECT_EQ(visitor.refusal("guild/doGuildJoin?guild_id=3"), "plz_wait_30_min");
    visitor.now += 1800;
    EXPECT_EQ(visitor.refusal("guild/doGuildJoin?guild_id=2"), "max_member");
    EXPECT_EQ(visitor.refusal("guild/doGuildJoin?guild_id=4&password=0000"), "invalid_password");
    EXPECT_EQ(number(visitor.get("guild/doGuildJoin?guild_id=4&password=7777"), "player/guild_id"), 4);
    EXPECT_EQ(visitor.refusal("guild/doGuildMod?notice=mine"), "no_priv");
}

TEST(StandinGuilds, TheMasterRegradesExilesAndDisbands) {
    Visitor visitor;
    EXPECT_EQ(number(visitor.login, "player_guild/grade"), 1);
    EXPECT_EQ(number(visitor.get("guild/doGuildUpgrade?member_id=142"), "player_guild/grade"), 2);
    EXPECT_EQ(number(visitor.get("guild/doGuildDowngrade?member_id=142"), "player_guild/grade"), 3);
    visitor.get("guild/doGuildExile?member_id=142");
    EXPECT_EQ(number(visitor.get("guild/GuildData"), "guild/member"), number(visitor.login, "guild/member") - 1);
    EXPECT_EQ(number(visitor.get("guild/doGuildMod?password=&notice=&desc="), "guild/is_public"), 1);
    EXPECT_EQ(count(visitor.get("guild/doGuildSearch?search_name=argo").child("guild_list")), 1);
    visitor.get("guild/doGuildBreak");
    EXPECT_EQ(count(visitor.get("guild/doGuildSearch?search_name=argo").child("guild_list")), 0);
}

TEST(StandinGuilds, TradesSpendPointsThatComeBack) {
    Visitor visitor;
    const std::string ask = "guild/doGuildReqTrade?recv_player_id=";
    for (const char* mate : {"119", "120", "122", "125", "128"}) EXPECT_EQ(visitor.refusal(ask + mate), "");
    EXPECT_EQ(visitor.refusal(ask + "119"), "already_req_trade");
    EXPECT_EQ(visitor.refusal(ask + "131"), "not_enough_trade_point");
    visitor.now += number(visitor.get("guild/GuildData"), "player_guild/trade_remain");
    EXPECT_EQ(number(visitor.get("guild/GuildData"), "player_guild/trade_point"), 1);

    const int ap = visitor.saved("/player/ap");
    EXPECT_GT(number(visitor.get("guild/doGuildAckTrade?send_player_id=120"), "player/ap"), ap);
    EXPECT_EQ(visitor.refusal("guild/doGuildAckTrade?send_player_id=120"), "no_req_trade");
}

TEST(StandinRankings, ThePagesHoldEveryPlaceOnce) {
    Visitor visitor;
    EXPECT_EQ(number(visitor.get("player/RankList?page=-1"), "page"), 1);
    std::multiset<int> ranks;
    for (int page = 1; page <= 8; ++page) {
        for (const auto row : visitor.get("player/RankList?page=" + std::to_string(page)).child("player_list")) {
            ranks.insert(number(row, "rank"));
        }
    }
    ASSERT_GT(ranks.size(), 50U);
    int expected = 0;
    for (const int rank : ranks) EXPECT_EQ(rank, ++expected);
    EXPECT_EQ(number(visitor.get("guild/RankingList?page=2"), "guild_list/guild/rank"), 11);
}

TEST(StandinMail, RewardsAreClaimedOnceAndSurviveTheClearOut) {
    Visitor visitor;
    const auto list = visitor.get("mail/MailList?last_mail=0").child("mail_list");
    const std::string newest = list.last_child().child_value("id");
    const int cash = visitor.saved("/player/cash");
    EXPECT_TRUE(visitor.get("mail/MailDetail?id=" + newest).child("mail").child("detail"));
    EXPECT_EQ(count(visitor.get("mail/delAllMail?mail_type=1").child("delete_list")), 1);
    EXPECT_EQ(number(visitor.get("mail/doReward?id=" + newest), "rewarded/cash"), 30);
    EXPECT_EQ(visitor.refusal("mail/doReward?id=" + newest), "already_get_reward");

    const auto all = visitor.get("mail/doAllRead?mail_type=1");
    EXPECT_EQ(number(all, "read_count"), count(list) - 2);
    EXPECT_EQ(number(all, "player/unread_mail"), 0);
    EXPECT_EQ(number(all, "player/cash"), cash + 30);
    EXPECT_TRUE(all.child("rewarded").child("hero"));

    EXPECT_EQ(visitor.refusal("mail/sendMail?receiver=Nobody&title=a&msg=b"), "no_exist_user");
    visitor.get("mail/sendMail?receiver=Solon&title=a&msg=b");
    EXPECT_EQ(count(visitor.get("mail/MailList?last_mail=" + newest).child("mail_list")), 1);
}

TEST(StandinChat, ASessionEndsAndChannelsStayApart) {
    Visitor visitor;
    EXPECT_STREQ(chat(visitor).child_value("error"), "invalid_login");
    chat(visitor, "uid1=a&uid2=b");
    const auto first = chat(visitor);
    EXPECT_TRUE(first.child("notice"));
    const std::string known = std::string("last_log=") + first.child("chat_log_list").last_child().child_value("id");

    const auto sent = chat(visitor, known + "&type=1&msg=%3Cb%3E");
    EXPECT_EQ(count(sent.child("chat_log_list")), 0);
    EXPECT_STREQ(sent.child("guild_chat_log_list").last_child().child_value("msg"), "<b>");
    visitor.now += 60;
    EXPECT_GT(count(chat(visitor, known).child("chat_log_list")), 0);
    visitor.now += 600;
    EXPECT_STREQ(chat(visitor, known).child_value("error"), "invalid_login");
}

TEST(StandinChat, NobodyRepeatsThemselvesWithinTwentyMinutes) {
    Visitor visitor;
    std::set<std::string> heard;
    int lines = 0;
    for (int minute = 0; minute < 20; ++minute, visitor.now += 60) {
        if (minute % 5 == 0) chat(visitor, "uid1=a&uid2=b");
        const auto answer = chat(visitor, "last_log=" + std::to_string(lines));
        for (const auto& line : answer.child("chat_log_list").children("chat_log")) {
            const std::string said = std::string(line.child_value("name")) + ": " + line.child_value("msg");
            EXPECT_TRUE(heard.insert(said).second) << said << ", again after " << minute << " minutes";
            lines = std::max(lines, number(line, "id"));
        }
    }
    EXPECT_GT(heard.size(), 40U);
}

TEST(StandinAttendance, EachDayPaysOnceAndTheCycleStartsOver) {
    Visitor visitor("new");
    for (int day = 0; day < 26; ++day, visitor.now += 86400) {
        EXPECT_EQ(number(visitor.get("player/Data"), "player/can_attendance"), 1);
        const auto answer = visitor.get("player/doAttendance");
        EXPECT_TRUE(answer.child("rewarded").first_child());
        EXPECT_EQ(number(answer, "player/attendance") % 100, day % 25 + 1);
        EXPECT_FALSE(visitor.get("player/doAttendance").child("rewarded"));
    }
}

TEST(StandinReferrals, OneReferrerAndEarnedMilestonesByMail) {
    Visitor visitor;
    EXPECT_EQ(visitor.refusal("player/doRecom?name=Nobody"), "no_search_name_recom");
    EXPECT_EQ(number(visitor.get("player/doRecom?name=Solon"), "player_recom/is_recom"), 1);
    EXPECT_EQ(visitor.refusal("player/doRecom?name=Solon"), "already_get_reward");

    std::string states;
    for (const auto row : visitor.get("player/RecomList").child("event_reward_list"))
        states += row.child_value("is_get");
    EXPECT_EQ(states, "2110000");
    EXPECT_EQ(visitor.refusal("player/doRecomReward?name=recom_10"), "invalid_event_reward");
    EXPECT_EQ(number(visitor.get("player/doRecomReward?name=recom_5"), "player/unread_mail"),
              number(visitor.login, "player/unread_mail") + 1);
    EXPECT_EQ(visitor.refusal("player/doRecomReward?name=recom_5"), "already_get_reward");
}

}  // namespace
}  // namespace standin
