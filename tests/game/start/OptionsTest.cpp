/*
 * Opens the options from the town and tries the switches, the outside links, the logout and the
 * withdrawal. The Options struct is a Game that has already walked to the dialog, so a test can
 * start pressing at once. Language and provider decide what the same buttons do: links leave for
 * the desktop or go to a web view, and a logout may or may not reach the server. Ending the run is
 * checked through Loop::quitting.
 */
#include "client/InitData.h"
#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/control/OptionControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "platform/services/Desktop.h"
#include "support/Game.h"
#include "support/Listening.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game with the options open, for a player whose name is awkward in addresses and in HTML.
struct Options : Game {
    explicit Options(const GameOptions& options = {}) : Game(options) {
        // The name has to be on the server before enter, since the login is what brings it to the
        // client. Its angle brackets and ampersand would break an address or a text that forgets
        // to escape them.
        server().patchState(R"({"player":{"name":"<b>A&B"}})");
        enter();
        press("TownPage/btn_option");
    }

    /// Opens the withdrawal dialog, and gives the code that it shows.
    std::string withdrawalCode() {
        tap("btn_sec_game");
        const std::string line = textOf("text_desc1");
        // The code is the last four characters of the line, so the text has to end with it.
        return line.substr(line.size() - 4);
    }
};

const GameOptions PORTAL{.lang = "ko", .provider = "afreeca"};

TEST(Options, SwitchesFollowTheStoreAndTheServer) {
    Options game;
    // Taken once while the options are the topmost popup, and used for the whole loop.
    Clip& dialog = *PopupControl::popups().back();
    game.look("options");
    for (const char* name : {"mc_mfx", "mc_music", "mc_push_war", "mc_push_event"}) {
        // Frame 1 is a switch that is on and frame 2 one that is off.
        EXPECT_EQ(dialog.clip(name).currentFrame(), 1) << name;
        game.press(name);
        EXPECT_EQ(dialog.clip(name).currentFrame(), 2) << name;
    }
    game.look("options_off");
    // Four switches were turned off, but only two of them concern the server.
    EXPECT_EQ(game.countSent("auth/updateProp"), 2);
    EXPECT_EQ(game.textOf("text_version"), "VERSION 1.0.1");

    constexpr Point TUTORIAL_POINTER{663, 60};
    // A tap at this point leaves no popup open, so the options have closed too.
    game.tap(TUTORIAL_POINTER);
    EXPECT_THAT(game.popups(), testing::IsEmpty());
}

TEST(Options, EnglishLinksOpenOutside) {
    Options game;
    for (const char* name : {"btn_community", "btn_help", "btn_report", "btn_recom"}) game.tap(name);
    // Four buttons give three addresses, as btn_recom answers with a message instead. In the
    // mail's subject the name is percent-encoded: <b>A&B becomes %3Cb%3EA%26B.
    EXPECT_THAT(Desktop::opened(),
                ElementsAre(Setting::SOCIAL_PAGE_URL, Setting::SOCIAL_PAGE_URL,
                            "mailto:support@gorvane.example?subject=(%3Cb%3EA%26B)%20Quelmarch%20Game%20Inquery"));
    EXPECT_THAT(game.textOf("text_message"), HasSubstr("portal login"));
}

TEST(Options, KoreanLinksOpenInTheWebViewOfAMobileProvider) {
    Options game({.lang = "ko", .provider = "tstore"});
    std::vector<std::string> shown;
    Listening listening;
    // The usual listeners are removed first, so that only the one below hears the call and records
    // the title and the address.
    InterDevice::call_webview.unregisterAll();
    InterDevice::call_webview.register_({&listening, [&](const std::string& address, const std::string& title,
                                                         const Callback<>&) { shown.push_back(title + address); }});
    for (const char* name : {"btn_community", "btn_help", "btn_report"}) game.tap(name);
    EXPECT_THAT(shown, ElementsAre("커뮤니티" + Setting::COMMUNITY_URL, "도움말" + Setting::HELP_URL,
                                   cat("게임문의", Setting::SUPPORT_SITE_URL, "?user_app_id=", GameData::player.id,
                                       "&user_name=%3Cb%3EA%26B")));
    game.press("btn_recom");
    EXPECT_EQ(game.popups().back(), "RecomPopup");
}

TEST(Options, AGuestCannotLogOut) {
    Options game({.lang = "ko"});
    game.look("options_guest");
    // Without a provider the player is a guest, and the button cannot be tapped.
    EXPECT_THROW(game.tap("btn_logout"), std::runtime_error);
}

TEST(Options, TheEnglishLogoutSendsNothingAndEndsTheRun) {
    Options game;
    game.tap("btn_logout");
    game.press("btn_ok");
    EXPECT_EQ(game.countSent("auth/PlatformLogout"), 0);
    // Confirming the logout only puts up a notice. The run ends when that is closed.
    EXPECT_FALSE(Loop::quitting());
    game.back();
    EXPECT_TRUE(Loop::quitting());
}

TEST(Options, TheKoreanLogoutLeavesThePortalAndTheTerms) {
    Options game(PORTAL);
    game.tap("btn_logout");
    game.look("logout_question");
    game.press("btn_ok");
    EXPECT_EQ(game.countSent("auth/PlatformLogout"), 1);
    EXPECT_FALSE(OptionControl::getSO().flag("agreed"));
    game.tap("btn_ok");
    EXPECT_TRUE(Loop::quitting());
}

TEST(Options, WithdrawalNeedsTheCodeAndEndsTheRunOnlyWhenItSucceeds) {
    Options game(PORTAL);
    const std::string first_code = game.withdrawalCode();
    game.look("withdrawal");
    EXPECT_THAT(game.textOf("text_desc3"), HasSubstr("<b>A&B"));
    // No code has been entered yet, so the button must not send anything.
    game.press("btn_ok");
    EXPECT_EQ(game.countSent("auth/unregisterUser"), 0);
    game.back();

    game.server().refuse("auth/unregisterUser", "invalid_access");
    // Spaces around the code are tolerated.
    game.fill("text_input_chk", " " + first_code + " ");
    game.press("btn_ok");
    game.back();
    EXPECT_FALSE(Loop::quitting());
    // Even a refused withdrawal leaves the terms to be accepted again, though the run goes on.
    EXPECT_FALSE(OptionControl::getSO().flag("agreed"));

    const std::string code = game.withdrawalCode();
    // The dialog makes a new code each time it opens, so the one read earlier cannot be used
    // again.
    EXPECT_NE(code, first_code);
    game.fill("text_input_chk", code);
    game.press("btn_ok");
    EXPECT_THAT(game.dismiss(), HasSubstr("has been deleted"));
    EXPECT_TRUE(Loop::quitting());
}

}  // namespace
}  // namespace gorvane
