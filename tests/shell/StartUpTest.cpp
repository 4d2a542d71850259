#include "client/InitData.h"
#include "game/common/InterDevice.h"
#include "game/common/net/Comm.h"
#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/logic/ExternalLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/base/CommandLine.h"
#include "platform/loop/Application.h"
#include "platform/services/Services.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Lowering the window once too often would hide the next raise.
void expectLoadingBalanced() {
    // A missing end fails this line. An end too many passes it and is found only by the next
    // start, which would then not show the window.
    EXPECT_FALSE(LoadingControl::isLoading());
    LoadingControl::startLoading();
    EXPECT_TRUE(LoadingControl::isLoading());
    LoadingControl::endLoading();
}

TEST(StartUp, ANullDeviceIdGivesWayToTheImei) {
    // Set before the game is built, so that it is in place when the ids are read. The text "null"
    // counts as no value.
    Services::behaviour().identity = {{"util.getUDID", "null"}, {"util.getIMEI", "3579"}, {"util.getAccount", "null"}};
    Game game;
    game.enter();
    const standin::Received login = game.sent("auth/DeviceLogin2");
    EXPECT_EQ(login.param("uid1"), "3579");
    // The parameter is sent exactly once and empty, neither left out nor passed on as "null".
    EXPECT_THAT(login.all("uid2"), ElementsAre(""));
    EXPECT_EQ(login.param("version"), "1.0.1");
    EXPECT_EQ(login.param("provider"), "global_googleplay");
}

TEST(StartUp, DeviceEventsReachTheGame) {
    Game game;
    game.enter();
    EXPECT_EQ(GameData::prop.uid1, OptionControl::getUid1());
    EXPECT_THAT(Audio::looping(), SizeIs(1));
    Application::deactivated.update();
    // Leaving the foreground stops the music, and coming back starts one loop again.
    EXPECT_THAT(Audio::looping(), IsEmpty());
    Application::activated.update();
    EXPECT_THAT(Audio::looping(), SizeIs(1));

    Application::exiting.update();
    EXPECT_EQ(Game::log().back(), "varnholt_ane flurry end");
}

TEST(StartUp, AMissingLibraryEndsTheRunWithANotice) {
    Game game;
    game.enter();
    game.run([] { ExternalLibrary::init("/nowhere/"); });
    game.frames(12);
    game.look("library-failed");
    // The notice comes first. The run ends only once the player has answered it, here with the
    // back key.
    EXPECT_FALSE(Loop::quitting());
    game.run(&PopupControl::onBackButton);
    EXPECT_TRUE(Loop::quitting());
}

TEST(StartUp, ABadOptionIsRefused) {
    LaunchOptions options;
    CommandLine command_line("");
    options.addTo(command_line);
    const auto parse = [&](const char* name, const char* value) {
        // The count of 3 covers the program's name, the option and its value. The temporary array
        // lives until parse has returned.
        return command_line.parse(3, std::array{"gorvane", name, value}.data());
    };
    EXPECT_TRUE(parse("--services", "local"));
    EXPECT_EQ(options.services, "local");
    // Here the name is unknown. In the next line the name is known and its value is refused.
    EXPECT_THROW(parse("--colour", "red"), std::runtime_error);
    EXPECT_THROW(parse("--lang", "fr"), std::runtime_error);
}

/// An answer of so many empty elements, and two tags more for its root.
std::string manyElements(int count) {
    std::string body = "<r>";
    // Every round adds one tag. 999,998 rounds and the root's two make exactly 1,000,000, the most
    // that is read, and one round more is refused.
    for (int i = 0; i < count; ++i) body += "<e/>";
    return body + "</r>";
}

TEST(Requests, EveryEndLowersTheLoadingWindowOnceAndTellsThePlayer) {
    struct Case {
        standin::Reply reply;
        const char* called;
        std::string dialog;
    };
    Game game;
    game.enter();
    // Each reply is paired with the callback that must run and the dialog that must open, empty
    // for none. A message of type 1 or without a type leaves the answer to the handler. Type 2 is
    // looked up as a text key, and type 3 is shown as it stands.
    const Case cases[] = {
        {{.body = "<r><message type='1'>note</message></r>"}, "handler", ""},
        {{.body = "<r><message>note</message></r>"}, "handler", ""},
        {{.body = "<r><message type='2'>not_enough_gold</message></r>"},
         "release",
         L::g("UI_TEXT.CONST_MESSAGE.not_enough_gold")},
        {{.body = "<r><message type='3'>odd_code</message></r>"}, "release", "odd_code"},
        {{.body = "not XML"}, "release", "The server's answer could not be read."},
        // Refused unread past 1,000,000 tags, which cost far more to read than their bytes to send.
        {{.body = manyElements(999'998)}, "handler", ""},
        {{.body = manyElements(999'999)}, "release", "The server's answer could not be read."},
        {{.status = 500}, "release", "The server reported an error (HTTP 500)."},
        {{.drop = true}, "release", "The connection to the server was lost."},
    };
    for (const Case& one : cases) {
        // The reply is copied into the function, which thus does not depend on the loop's
        // variable.
        game.server().intercept("player/Data", [reply = one.reply](standin::Reply& real) { real = reply; });
        std::string called;
        Comm::action(
            "player/Data", [&] { called += "handler"; }, {}, [&] { called += "release"; });
        // The window is up as soon as the request is made, before any answer has been delivered.
        EXPECT_TRUE(LoadingControl::isLoading());
        game.settle();
        // Both callbacks write to one string, so this also rules out that the two ran together.
        EXPECT_EQ(called, one.called);
        expectLoadingBalanced();
        ASSERT_THAT(PopupControl::popups(), SizeIs(one.dialog.empty() ? 0 : 1)) << one.dialog;
        if (!one.dialog.empty()) game.expect(cat('"', one.dialog, '"'));
        // Clears the dialog, or the next case would count it as its own.
        PopupControl::removePopup();
    }

    game.run([] { Comm::request("player/Data", {}); });
    game.run([] { Comm::request("player/Data", {}, {}, {.loading = Loading::clear, .quiet = true}); });
    EXPECT_THAT(PopupControl::popups(), IsEmpty());
    expectLoadingBalanced();
}

TEST(Requests, APushSwitchChangesOnlyWithTheAnswer) {
    Game game;
    game.enter();
    OptionControl::setUserProp(Xml::parse("<user_prop><push>011</push></user_prop>"));
    game.answer("auth/updateProp", "<r/>");
    game.run(&OptionControl::togglePushWar);
    const standin::Received sent = game.sent("auth/updateProp");
    EXPECT_EQ(cat(sent.param("type1"), " ", sent.param("type2"), " ", sent.param("value")), "push war 0");
    // The request asked for 0, but the answer named no switches, so both stay as they were.
    EXPECT_TRUE(OptionControl::push_war && OptionControl::push_event);

    // One digit fewer than before: what the text no longer covers reads as off. War keeps its
    // digit and event loses it.
    game.answer("auth/updateProp", "<r><user_prop><push>11</push></user_prop></r>");
    game.run(&OptionControl::togglePushEvent);
    EXPECT_TRUE(OptionControl::push_war);
    EXPECT_FALSE(OptionControl::push_event);
}

TEST(Requests, EveryPlacementLowersTheLoadingWindow) {
    Game game({.lang = "ko", .services = "none"});
    game.settle();
    InterDevice::call_tapjoy_show_placement.updateWithParam("TownPage");
    InterDevice::call_tapjoy_show_placement.updateWithParam("Other");
    // With services set to none no placement appears, but the window must still come down, for a
    // known name and for any other.
    EXPECT_TRUE(LoadingControl::isLoading());
    game.frames(1);
    expectLoadingBalanced();
    EXPECT_THAT(Services::record().placements_shown, IsEmpty());
}

TEST(WebView, TakesTheBackKeyOnlyWhileOpen) {
    Game game;
    game.enter();
    int closed = 0;
    const Callback<> done = [&] { ++closed; };
    game.run([&] { InterDevice::call_webview.updateWithParam(game.server().url() + "web/notice.html", "", done); });
    // The first back key closes the web view and goes no further, so no GameEndPopup opens. The
    // second finds no web view and reaches the game.
    game.back();
    EXPECT_FALSE(game.sees("WebView"));
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(game.popups(), IsEmpty());
    game.back();
    EXPECT_THAT(game.popups(), ::testing::ElementsAre("GameEndPopup"));
}

TEST(WebView, CallsOnlyTheLastCallbackOnClosing) {
    Game game;
    game.enter();
    std::string called;
    for (const std::string page : {"web/notice.html", "event/List.html"}) {
        // The page is captured by value because the callback runs after the loop's variable is
        // gone.
        const Callback<> done = [&, page] { called += page; };
        game.run([&] { InterDevice::call_webview.updateWithParam(game.server().url() + page, "Title", done); });
    }
    game.look("web-view");
    game.press("WebView/btn_back");
    // The view's own back button does not close it, so no callback has run yet.
    EXPECT_EQ(called, "");
    game.press("WebView/btn_close");
    // The second page took over the open view and its callback. The first page's callback is
    // dropped, not run late.
    EXPECT_EQ(called, "event/List.html");
    // The button has gone with the view, so it cannot be tapped again.
    EXPECT_THROW(game.tap("WebView/btn_close"), std::runtime_error);
}

}  // namespace
}  // namespace gorvane
