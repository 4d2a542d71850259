#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/logic/ChatLogic.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void receive(const std::vector<int>& ids, const std::string& more = "", const std::string& list = "chat_log_list") {
    std::string rows;
    for (const int id : ids) rows += cat("<chat_log><id>", id, "</id><msg>line ", id, ".</msg></chat_log>");
    ChatLogic::chatLoaded(Xml::parse(cat("<answer>", more, "<", list, ">", rows, "</", list, "></answer>")));
}

TEST(ChatLine, TheFirstMatchingFormWins) {
    setenv("TZ", "UTC", 1);
    tzset();
    GameData::player.name = "Me";
    const std::string time = "<font size='21'>(01:02:03)</font>";
    const std::string staff_says = "</font>  <font size='24' color='#48ff00'>hi</font> " + time;
    const std::string says = "</font> : <font size='24'>hi</font> " + time;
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
        EXPECT_THAT(line.text, testing::AllOf(HasSubstr(">&lt;b&gt;Io"), HasSubstr(">&lt;/font&gt;&amp;<")));
        EXPECT_EQ(line.name, "<b>Io");
    }
}

TEST(ChatLogs, OnlyNewLinesOfAcceptedAnswersAreTakenAndSignalled) {
    int signals = 0;
    ChatLogic::chat_updater.register_([&] { ++signals; });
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

}  // namespace
}  // namespace gorvane
