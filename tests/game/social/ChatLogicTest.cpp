/*
 * Feeds hand-written answers to ChatLogic and checks how lines are formatted, which of them are
 * accepted, how long the log grows and how often the server is polled. The formatting and log
 * tests need no running game: receive builds an answer and hands it straight to chatLoaded. Only
 * the polling test enters a whole game, since its interval comes with the login answer.
 */
#include <cstdlib>
#include <ctime>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/logic/ChatLogic.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "support/Game.h"
#include "support/Listening.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Whatever is in more goes before the list, so a test can add a status, an error or a notice. The
// list's name decides between the general and the guild channel.
void receive(const std::vector<int>& ids, const std::string& more = "", const std::string& list = "chat_log_list") {
    std::string rows;
    for (const int id : ids) rows += cat("<chat_log><id>", id, "</id><msg>line ", id, ".</msg></chat_log>");
    ChatLogic::chatLoaded(Xml::parse(cat("<answer>", more, "<", list, ">", rows, "</", list, "></answer>")));
}

TEST(ChatLine, TheFirstMatchingFormWins) {
    // Times are written in local time, so the zone is fixed. 3723000 milliseconds are 3723
    // seconds, or 1 hour, 2 minutes and 3 seconds, hence 01:02:03 on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    GameData::player.name = "Me";
    const std::string time = "<font size='21'>(01:02:03)</font>";
    const std::string staff_says = "</font>  <font size='24' color='#48ff00'>hi</font> " + time;
    const std::string says = "</font> : <font size='24'>hi</font> " + time;
    // The order of the checks shows in the rows: a [GM] name still gets the Notice form when the
    // kind says so, and the form for staff applies before that for ordinary players. An Admin line
    // without a name carries no time.
    const std::string cases[][3] = {
        {"", "Admin", "<font size='20' color='#ffc600'>hi</font>"},
        {"[GM]Io", "Admin", "<font size='24' color='#48ff00'>[GM]Io :" + staff_says},
        {"[GM]Io", "Notice", "<font size='24' color='#ffc600'>hi</font>" + time},
        {"[GM]Io", "Normal", "<font size='24' color='#48ff00'>[GM]Io: " + staff_says},
        {"Me", "Normal", "<font size='24' color='#00deff'>Me" + says},
        {"Io", "Normal", "<font size='24' color='#ffffff'>Io" + says},
    };
    for (const auto& [name, kind, html] : cases) {
        ChatLog line;
        line.setDataNoXml(1, "Entire", name, "hi", 3723000, kind);
        EXPECT_EQ(line.text, html);
    }
}

TEST(ChatLine, WhatPlayersTypedIsShownLiterally) {
    for (const char* kind : {"Normal", "Admin"}) {
        ChatLog line;
        line.setDataNoXml(1, "Entire", "<b>Io", "</font>&", 0, kind);
        // The ampersand has to be escaped no later than the brackets: done last, it would turn
        // &lt; into &amp;lt;. The name itself stays raw, since only the finished line is markup.
        EXPECT_THAT(line.text, testing::AllOf(HasSubstr(">&lt;b&gt;Io"), HasSubstr(">&lt;/font&gt;&amp;<")));
        EXPECT_EQ(line.name, "<b>Io");
    }
}

TEST(ChatLogs, OnlyNewLinesOfAcceptedAnswersAreTakenAndSignalled) {
    int signals = 0;
    Listening listening;
    ChatLogic::chat_updater.register_({&listening, [&] { ++signals; }});
    receive({7, 5});
    receive({6, 7});
    receive({8}, "<message type='0'/>");
    receive({8}, "<error>closed</error>");
    EXPECT_THAT(ChatLogic::getLogList(34), ElementsAre(HasSubstr("line 7."), HasSubstr("line 5.")));
    EXPECT_EQ(signals, 1);

    receive({2}, "<message type='1'/>", "guild_chat_log_list");
    receive({}, "<notice>Feast</notice>");
    EXPECT_THAT(ChatLogic::getGuildLogList(34), ElementsAre(HasSubstr("line 2.")));
    EXPECT_EQ(ChatLogic::notice, "Feast");
    EXPECT_EQ(signals, 3);
}

TEST(ChatLogs, ServerLinesPushOutTheOldestButLocalOnesDoNot) {
    for (int id = 1; id <= 40; ++id) receive({id});
    EXPECT_EQ(ChatLogic::getLogList(99).size(), 33u);
    ChatLogic::ins_repeat_error(2, "all");
    receive({41});

    const auto lines = ChatLogic::getLogList(99);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_THAT(lines.front(), HasSubstr("line 9."));
    EXPECT_THAT(ChatLogic::getLogList(2), ElementsAre(HasSubstr("30초"), HasSubstr("line 41.")));
}

/// A chat refresh in the login answer, none for a login answer without it, and the polls that half a minute brings.
struct Refresh {
    std::optional<std::string> seconds;
    int fewest, most;
};

void PrintTo(const Refresh& refresh, std::ostream* out) {
    *out << refresh.seconds.value_or("none");
}

class ChatRefresh : public testing::TestWithParam<Refresh> {};

TEST_P(ChatRefresh, ThatWrapsToNoIntervalPollsAsWithoutOne) {
    const Refresh refresh = GetParam();
    Game game({.prepare = [&](standin::Server& server) {
        // The entry is rewritten in the login answer, before the client reads it. The pattern has
        // to match the server's entry exactly, or the body passes through with its interval of 3.
        server.intercept("auth/DeviceLogin2", [&](standin::Reply& reply) {
            const std::regex tunable("<v><key>TimeChatRefresh</key><value>3</value></v>");
            const std::string changed =
                refresh.seconds ? cat("<v><key>TimeChatRefresh</key><value>", *refresh.seconds, "</value></v>") : "";
            reply.body = std::regex_replace(reply.body, tunable, changed);
        });
    }});
    game.enter();
    // Polls made while entering are left out. In the 30 seconds that follow, an interval of 3
    // allows about ten polls. A value that ends as zero or less in 32 bits, such as 4294967296 (0)
    // or 2147483648 (negative), must give about one a second, like an absent one.
    const int before = game.countSent("chat");
    game.frames(static_cast<int>(seconds(30)));
    const int polls = game.countSent("chat") - before;
    EXPECT_GE(polls, refresh.fewest);
    EXPECT_LE(polls, refresh.most);
}

// Without the tunable, a poll follows each answer on the next tick.
INSTANTIATE_TEST_SUITE_P(Social, ChatRefresh,
                         testing::Values(Refresh{"3", 8, 11}, Refresh{std::nullopt, 25, 31}, Refresh{"0", 25, 31},
                                         Refresh{"-1", 25, 31}, Refresh{"2147483648", 25, 31},
                                         Refresh{"4294967296", 25, 31}, Refresh{"junk", 25, 31}));

}  // namespace
}  // namespace gorvane
