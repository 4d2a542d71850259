/*
 * Takes a guild war from its declaration through a battle to the reward, then checks that names
 * full of markup are displayed as they are. Both tests begin with declareWar and wait for the join
 * button, which appears only after the war has left its preparation. The first lets the harness's
 * server run the war and follows it by polling; the second replaces the answers to war/War and
 * war/WarInfo with its own.
 */
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/base/WarBase.h"
#include "platform/loop/Loop.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;

// Goes by way of the battle page and sends the declaration to the guild the list offers; the tests
// take over before the fighting has begun.
void declareWar(Game& game) {
    game.enter();
    game.run([] { PageControl::load("battle_main"); });
    game.press("btn_guildwar");
    game.look("war_peace");
    game.press("btn_war");
    game.look("war_list");
    game.press("btn_send");
}

TEST(GuildWar, IsDeclaredFoughtAndRewarded) {
    Game game({.lang = "ko"});
    declareWar(game);
    EXPECT_EQ(game.sent("war/doDeclare").param("target"), toText(GameData::cur_war.target));
    EXPECT_TRUE(game.sees("mc_join_disable") && game.popups().empty());
    game.look("war_before");

    game.expect("btn_join");
    game.look("war_on");
    game.press("btn_join");
    game.frames(48);
    game.press("marker2");
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup")) << "the second defender must wait for its turn";
    game.back();
    // The first back() closed the message, so this one finds no popup and must still leave the map
    // page open.
    game.back();
    EXPECT_THAT(game.pages(), ElementsAre("GuildWarMapPage", "FramePage"));

    const std::string attacks_before = game.textOf("text_count");
    game.press("marker1");
    game.frames(19);
    EXPECT_EQ(game.textOf("text_oppo_rank"), "--");
    game.press("mc_btn_guild");
    game.expect("ResultPage", 120);
    game.frames(6);
    game.press("ResultPage/btn");
    const int polls = game.countSent("war/War");
    // A minute's worth of frames should bring about six polls, one in ten seconds; the tolerance
    // of one allows for where in the interval the count began.
    game.frames(60 * FRAME_RATE);
    EXPECT_NEAR(game.countSent("war/War") - polls, 6, 1);
    // The count has to be displayed again before it is read, because the comparison below takes
    // the number in front of the slash.
    game.runUntil([&] { return game.sees("marker7/mc_name_box") && !game.textOf("text_count").empty(); },
                  "the markers");
    EXPECT_EQ(toInt(split(game.textOf("text_count"), '/')[0]), toInt(split(attacks_before, '/')[0]) - 1);
    EXPECT_THAT(game.textOf("text_msg"), testing::HasSubstr("attacked"));
    game.look("war_map");

    // Closes whatever comes up until the war's result stands alone. The list is copied before
    // back() is pressed, so a round that closes something returns false and the next one looks
    // again; the result popup itself is never closed here.
    game.runUntil(
        [&] {
            const auto popups = game.popups();
            if (!popups.empty() && popups.back() != "GuildWarInfoPopup") game.back();
            return popups == std::vector<std::string>{"GuildWarInfoPopup"};
        },
        "the end of the war", 600);
    game.settle();
    game.frames(96);
    EXPECT_EQ(game.countSent("war/getReward"), 1);
    EXPECT_NE(game.sees("mc_swin"), game.sees("mc_slose"));
    for (const char* tab : {"reward", "def", "record", "atk"}) {
        game.press(cat("btn_", tab));
        // Converting to std::string makes this compare the text and not two pointers. The record
        // tab fills its own list, the other three share the ranking.
        EXPECT_TRUE(game.sees(tab == std::string("record") ? "records/row1" : "ranking/row1"));
        game.look(cat("war_info_", tab));
    }
    game.press("GuildWarInfoPopup/btn_ok");
    EXPECT_THAT(game.pages(), ElementsAre("GuildWarRewardPage", "FramePage"));
    game.look("war_after");
    game.expect("btn_war", 120);
}

TEST(GuildWar, NamesInTheTickerAndTheReportAreShownLiterally) {
    Game game({.lang = "ko"});
    declareWar(game);
    game.expect("btn_join");
    game.press("btn_join");
    // Holds a tag, a dollar with a digit and a ready-made entity, so a missing escape, a doubled
    // one or a pattern replacement would each change the displayed text.
    const std::string name = "<b>$5&amp;";
    const std::string fight =
        cat("<war_battle_list><war_battle><direction>2</direction><result>1</result><src_name>", escapeHtml(name),
            "</src_name><target_name>Ours</target_name></war_battle></war_battle_list>");
    game.answer("war/War", cat("<a>", fight, "</a>"));
    game.answer("war/WarInfo", cat("<a>", fight, "<war_player_list><war_player><point>1000</point><name>",
                                   escapeHtml(name), "</name></war_player></war_player_list></a>"));
    game.press("btn_refresh");
    game.frames(FRAME_RATE);
    // The ticker ends each of its two lines with a line break, which is why the split gives an
    // empty third piece.
    EXPECT_THAT(split(game.textOf("text_msg"), '\n'),
                ElementsAre(testing::HasSubstr("has fallen"), testing::HasSubstr(name + " attacked"), ""));

    game.press("btn_progress");
    EXPECT_THAT(game.textOf("row1/text_name"), testing::EndsWith(name));
    EXPECT_EQ(game.textOf("row1/text_damage"), "1,000");
    game.press("btn_record");
    EXPECT_EQ(game.textOf("text_state") + game.textOf("text_result") + game.textOf("text_ally_name"),
              "Defence(Loss)" + name);
}

}  // namespace
}  // namespace gorvane
