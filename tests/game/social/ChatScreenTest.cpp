/*
 * Types messages into the chat page and checks both what reaches the server and what the player
 * reads. openChat brings a game to the page, say fills the field and presses send, and timesSent
 * counts the requests that carry a given text. Server state that the login reads has to be patched
 * before openChat. The log puts its newest line at the top, which several checks depend on.
 */
#include "game/control/PageControl.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

void openChat(Game& game) {
    game.enter();
    game.run([] { PageControl::load("chat"); });
    game.frames(24);
}

void say(Game& game, const std::string& message) {
    game.fill("text_input", message);
    game.press("ChatPage/btn_ok");
}

int timesSent(Game& game, const std::string& message) {
    // The last argument is a projection: each request is reduced to its msg parameter before it is
    // compared.
    return std::ranges::count(game.server().received("chat"), message,
                              [](const auto& got) { return got.param("msg"); });
}

TEST(ChatScreen, AGuildMessageSurvivesALostSessionAndStaysInItsChannel) {
    Game game;
    openChat(game);
    game.press("off_guild");
    // The chat session counts as expired, so the first attempt is turned away and the client sends
    // the line again by itself. That is why the server receives it twice, while the page shows it
    // in the guild channel.
    game.server().patchState(R"({"chat":{"session_until":0}})");
    say(game, "To the ships!");
    EXPECT_EQ(timesSent(game, "To the ships!"), 2);
    EXPECT_EQ(game.sent("chat").param("type"), "1");
    const std::string lines = game.textOf("ChatPage/text_chat");
    EXPECT_THAT(lines.substr(0, lines.find('\n')), HasSubstr(" : To the ships! ("));
    EXPECT_EQ(game.textOf("text_notice"), "Trade daily, and lend a strong hero.");
    game.look("chat_guild");

    game.press("off_all");
    EXPECT_THAT(game.textOf("ChatPage/text_chat"), Not(HasSubstr("ships")));
    game.expect("\"The Fates deny\"");
    game.back();
    game.frames(24);
    EXPECT_FALSE(game.sees("ChatPage"));
}

TEST(ChatScreen, EnterSendsTheLine) {
    Game game;
    openChat(game);
    game.fill("text_input", "Hail, Argonauts!");
    // The key goes to whichever field has the focus, so this relies on fill leaving the focus in
    // text_input.
    game.run([] { Stage::focus()->press(Key::enter); });
    EXPECT_EQ(timesSent(game, "Hail, Argonauts!"), 1);
    EXPECT_THAT(game.textOf("ChatPage/text_chat"), HasSubstr(" : Hail, Argonauts! ("));
    EXPECT_EQ(Stage::focus()->entered(), "");
}

TEST(ChatScreen, TheFifthMessageInHalfAMinuteWaits) {
    Game game;
    openChat(game);
    // The insult is stopped by the client and five is held back as too frequent, so neither
    // reaches the server. The warning about frequency came last and therefore heads the log, above
    // the one about the insult.
    for (const char* message : {"one", "two", "you bastard", "  ", "four", "five"}) say(game, message);
    EXPECT_EQ(timesSent(game, "you bastard") + timesSent(game, "five"), 0);
    EXPECT_EQ(timesSent(game, "four"), 1);
    EXPECT_THAT(game.textOf("ChatPage/text_chat"), StartsWith("너무 자주"));
    EXPECT_THAT(game.textOf("ChatPage/text_chat"), HasSubstr("부적절한"));
    game.look("chat_flood");

    // At 24 frames a second this is 28 seconds, still inside the half minute; two more complete
    // it. The field keeps the refused text, so pressing the button again is enough.
    game.frames(28 * 24);
    game.press("ChatPage/btn_ok");
    EXPECT_EQ(timesSent(game, "five"), 0);
    game.frames(2 * 24);
    game.press("ChatPage/btn_ok");
    EXPECT_EQ(timesSent(game, "five"), 1);
}

TEST(ChatScreen, TheGuildTabIsLockedWithoutAGuild) {
    Game game;
    game.server().patchState(R"({"guilds":{"own_id":0,"grade":0}})");
    openChat(game);
    game.look("chat_no_guild");
    game.press("ChatPage/btn_guild");
    EXPECT_TRUE(game.sees("SimplePopup"));
    EXPECT_TRUE(game.sees("on_all"));
}

}  // namespace
}  // namespace gorvane
