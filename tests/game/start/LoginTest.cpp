#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/logic/GameServer.h"
#include "game/logic/MarketLogic.h"
#include "platform/services/Desktop.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/DateTime.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Preparation = std::function<void(standin::Server&)>;

// The same refusal gives different texts depending on the step: the server list turns it into its
// maintenance notice, while the device, user and quest steps and the portal registration show
// REFUSAL_TEXT.
constexpr const char* REFUSAL = "<response><message type='2'>invalid_access</message></response>";
constexpr const char* REFUSAL_TEXT = "That cannot be done right now.";

// Both lambdas capture by value, so the page and the body are copied and may be temporaries of the
// caller, as they are in the table of failures below.
Preparation answering(const std::string& page, const std::string& body) {
    return [=](standin::Server& server) { server.intercept(page, [=](standin::Reply& reply) { reply.body = body; }); };
}

Preparation dropping(const std::string& page) {
    return [=](standin::Server& server) { server.intercept(page, [](standin::Reply& reply) { reply.drop = true; }); };
}

/// Puts elements before the real answer's own `version`, so that they are the ones that are read.
Preparation adding(const std::string& page, const std::string& elements) {
    return [=](standin::Server& server) {
        // The real answer has to contain a version element. Without one, find gives npos and
        // insert throws std::out_of_range.
        server.intercept(page,
                         [=](standin::Reply& reply) { reply.body.insert(reply.body.find("<version>"), elements); });
    };
}

// A list with a single server whose status is 0. The message becomes the notice that the player
// reads.
std::string closedServer(const std::string& message) {
    return cat("<r><server_list><server><status>0</status><message>", message, "</message></server></server_list></r>");
}

std::string notice(Game& game) {
    game.expect("text_message");
    return game.textOf("text_message");
}

// One way for the login to fail. The text is only the beginning of the notice, and ends_run tells
// whether closing that notice quits the game or leaves the player on the title.
struct Failure {
    std::string name;
    Preparation cause;
    std::string text;
    bool ends_run = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Failure. It makes the output show the name of the case rather than the bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class LoginFailure : public testing::TestWithParam<Failure> {};

TEST_P(LoginFailure, IsToldAndStopsTheLogin) {
    Game game({.pre_login = "/server_list.xml", .prepare = GetParam().cause});
    EXPECT_THAT(notice(game), StartsWith(GetParam().text));
    // The extra frames give a login that has not stopped the time to open another page or a second
    // notice, which the two checks below would catch.
    game.frames(80);
    game.look("login_" + GetParam().name);
    EXPECT_THAT(game.pages(), ElementsAre("TitlePage2"));
    EXPECT_THAT(game.popups(), testing::SizeIs(1));

    // The first back closes the notice. If that does not end the run, the title must still be
    // usable, so the second back has to bring up the question about ending the game.
    game.back();
    EXPECT_EQ(Loop::quitting(), GetParam().ends_run);
    if (GetParam().ends_run) return;
    game.back();
    EXPECT_THAT(game.popups(), ElementsAre("GameEndPopup"));
}

// A dropped HeroModelList and a dropped UserLogin2 show the same text, but only the first ends the
// run. The server list failures end it as well, while the device, user and quest refusals leave
// the player on the title.
INSTANTIATE_TEST_SUITE_P(
    Login, LoginFailure,
    testing::Values(Failure{"ListUnreachable", dropping("server_list.xml"), "로그인 서버 점검 중입니다", true},
                    Failure{"ListRefused", answering("server_list.xml", REFUSAL), "로그인 서버 점검 중입니다", true},
                    Failure{"ClosedWithNotice", answering("server_list.xml", closedServer("At noon")), "At noon", true},
                    Failure{"Closed", answering("server_list.xml", closedServer("")), "서버 점검 중 입니다", true},
                    Failure{"DeviceUnreachable", dropping("auth/DeviceLogin2"), "인증 실패\n"},
                    Failure{"DeviceRefused", answering("auth/DeviceLogin2", REFUSAL), REFUSAL_TEXT},
                    Failure{"ModelUnreachable", dropping("model/HeroModelList"), "The login failed.", true},
                    Failure{"UserUnreachable", dropping("auth/UserLogin2"), "The login failed."},
                    Failure{"UserRefused", answering("auth/UserLogin2", REFUSAL), REFUSAL_TEXT},
                    Failure{"QuestsRefused", answering("quest/QuestList", REFUSAL), REFUSAL_TEXT}));

TEST(Login, AReturningPlayerGoesStraightToTheTown) {
    Game game({.pre_login = "/server_list.xml"});
    // With the answers held back the login cannot move on, so the title can be looked at after 1
    // frame and again after 73. Releasing them lets the login run through.
    game.hold_answers = true;
    game.frames(1);
    game.look("title_first");
    game.frames(72);
    game.look("title");
    EXPECT_EQ(game.textOf("text_version"), "1.0.1");
    game.hold_answers = false;

    game.expect("WebView");
    // Two web views greet the player one after the other, and the second is reached only by
    // closing the first.
    for (const char* page : {"web_event", "web_notice"}) {
        game.settle();
        game.look(page);
        game.tap("WebView/btn_close");
    }
    EXPECT_TRUE(PageControl::isShown("frame"));
    EXPECT_EQ(PageControl::getPage("title2"), nullptr);
    EXPECT_EQ(game.sent("auth/UserLogin2").param("platform"), "googlegames");
    EXPECT_TRUE(GameServer::google_is_login);
    // The address ends in the player's id, so it can be right only once the player's data has
    // arrived.
    EXPECT_EQ(GameServer::event_page, cat(game.server().url(), "event/List.html?playerId=", GameData::player.id));
    EXPECT_TRUE(Services::record().achievements.contains("first_login"));
}

TEST(Login, GoesOnBehindABanWhoseNoticeEndsTheRun) {
    // The notice gives the end of the ban in local time, so the zone has to be fixed before the
    // game starts. 1770109500 is 3 February 2026, 09:05 in UTC, and the notice writes it without
    // leading zeros as 2026/2/3 9:5.
    setenv("TZ", "UTC", 1);
    tzset();
    Game game(
        {.prepare = adding("auth/DeviceLogin2", "<ban_until>1770109500</ban_until><ban_message>Hubris</ban_message>")});
    EXPECT_EQ(notice(game), "Hubris\n[~2026/2/3 9:5]");
    // The town is reached while the ban notice is still open. The two web views have to be closed
    // first, so that back meets the notice, and closing that one quits.
    game.expect("FramePage");
    for (int greeting = 0; greeting < 2; ++greeting) game.press("WebView/btn_close");
    game.back();
    EXPECT_TRUE(Loop::quitting());
}

TEST(Login, AnOldClientIsSentToTheUpdate) {
    // The client calls itself 1.0.1, so an inserted 1.0.2 is newer than what is running.
    Game game({.prepare = adding("auth/DeviceLogin2", "<version>1.0.2</version>")});
    EXPECT_THAT(notice(game), StartsWith("A new version"));
    game.press("btn_ok");
    game.frames(48);
    EXPECT_THAT(Desktop::opened(), ElementsAre(game.server().url() + "web/update.html"));
    // The device login is the only request that arrives: neither the notice nor the button that
    // opens the update page lets the login continue.
    EXPECT_THAT(game.server().received(), testing::SizeIs(1));
    EXPECT_TRUE(game.sees("loading"));
}

TEST(Login, ARefusedSignInIsTriedAgainOrLeftOut) {
    Services::behaviour().games_sign_in_succeeds = false;
    Game game;
    EXPECT_EQ(notice(game), "Login is cancelled.\nDo you want to try again?");
    // Trying again fails in the same way, so the question returns, and still no user login has
    // been sent.
    game.press("btn_ok");
    game.expect("btn_cancel");
    EXPECT_EQ(game.countSent("auth/UserLogin2"), 0);

    // Back declines the sign-in and the login goes on without it. ElementsAre allows exactly these
    // three keys, so the platform parameter that a signed-in player sends would fail here.
    game.back();
    game.enter();
    EXPECT_THAT(game.sent("auth/UserLogin2").params,
                ElementsAre(testing::Key("provider"), testing::Key("uid1"), testing::Key("uid2")));
    EXPECT_FALSE(GameServer::google_is_login);
}

TEST(Login, ARestartFindsTheSamePlayer) {
    const std::string folder = testing::TempDir() + cat("gorvane-restart-", getpid());
    // Runs in the child process of ASSERT_EXIT, so that static state such as GameData and
    // OptionControl ends with it. The folder is then the one thing that the second run can learn
    // from.
    const auto firstRun = [&] {
        {
            Game game({.account = "new", .data_dir = folder});
            game.expect("IntroPage");
            game.run([] { GameServer::doRegister("Leon", 2); });
            game.run(&OptionControl::toggleBgm);
        }
        // _Exit runs no destructors, which is why the Game sits in a block of its own and is
        // closed before this. The exit code is 0 without failures and 1 with one, which carries a
        // failed expectation in the child over to the parent.
        std::_Exit(testing::Test::HasFailure());
    };
    // An assertion and not an expectation, as a second run has nothing to find if the first one
    // failed.
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");
    {
        Game game({.account = "new", .data_dir = folder});
        game.expect("FramePage");
        EXPECT_EQ(GameData::player.name, "Leon");
        EXPECT_FALSE(OptionControl::bgm_on());
    }
    std::filesystem::remove_all(folder);
}

const GameOptions PORTAL{.lang = "ko", .provider = "afreeca"};

// Reads the stored flag and not the popup. Accepting both terms sets it, and logging out clears it
// again.
bool agreed() {
    return OptionControl::getSO().flag("agreed");
}

void agreeToBoth(Game& game) {
    game.expect("AgreePopup");
    game.tap("btn_agree1");
    game.tap("btn_agree2");
}

TEST(KoreanLogin, LeadsThroughTheTermsAndThePortal) {
    Game game(PORTAL);
    game.hold_answers = true;
    game.frames(30);
    game.look("title_ko_splash");
    // A tap on the splash while the answers are held must not disturb the login, which still has
    // to arrive at the terms.
    game.tap(Point{360, 640});
    game.hold_answers = false;

    game.expect("AgreePopup");
    game.frames(96);
    // Back does not get around the terms, and agreeing twice to the first one does not count as
    // agreeing to both. Only the tap on btn_agree2 sets the flag.
    game.back();
    game.tap("btn_agree1");
    game.tap("btn_agree1");
    game.drag({360, 1000}, {360, 500});
    game.look("terms");
    EXPECT_FALSE(agreed());
    game.tap("btn_agree2");
    EXPECT_TRUE(agreed());
    game.look("title_ko_buttons");

    game.tap(Point{360, 640});
    game.press("btn_naver");
    game.expect("btn_start");
    game.look("title_ko_start");
    EXPECT_FALSE(game.sees("btn_guest"));
    EXPECT_EQ(game.countSent("auth/UserLogin"), 0);

    // Two taps in a row must still send a single UserLogin, as the count below checks.
    game.tap(Point{360, 640});
    game.tap(Point{360, 640});
    game.expect("FramePage");
    EXPECT_EQ(game.countSent("auth/UserLogin"), 1);
    EXPECT_THAT(GameServer::client_afreeca_id, StartsWith("local"));
    EXPECT_EQ(PageControl::getPage("title"), nullptr);
}

TEST(KoreanLogin, AFailedPortalLoginLeavesTheButtonsAndAGuestGoesStraightIn) {
    Game game(PORTAL);
    agreeToBoth(game);
    game.expect("btn_naver");
    // Only the portal login that succeeds gets as far as this registration. The other two outcomes
    // have to show their own texts and not that of the refusal.
    game.server().refuse("auth/registerAfreeca", "invalid_access");
    using enum Services::Outcome;
    // Only the first entry spells out its type, and the other two are converted to it. After each
    // outcome the notice must close and the loading sign be gone, or the next press of btn_naver
    // would be blocked.
    for (const auto& [outcome, text] : {std::pair{cancel, L::g("UI_TEXT.POPUP_CASH.RUNE_CANCELLED")},
                                        {failure, "The login was refused."},
                                        {success, REFUSAL_TEXT}}) {
        Services::behaviour().portal_login = outcome;
        game.press("btn_naver");
        EXPECT_EQ(notice(game), text);
        game.tap("btn_ok");
        EXPECT_THAT(game.popups(), IsEmpty());
        EXPECT_FALSE(LoadingControl::isLoading());
    }

    game.press("btn_guest");
    EXPECT_EQ(game.countSent("auth/UserLogin"), 1);
}

TEST(KoreanLogin, ThePortalRegistrationGoesOutAtMostOnceASecond) {
    Game game(PORTAL);
    agreeToBoth(game);
    game.expect("btn_naver");
    // Counts the callbacks and not the calls. Three calls are made below, but the one that is held
    // back never calls back, so the count ends at 2.
    int answered = 0;
    const auto registerPortal = [&] {
        game.run([&] { MarketLogic::naverLogin(R"({"memberNo":"7"})", [&](bool) { ++answered; }); });
    };
    // Just before the clock turns a second, so that a gate on whole seconds would let the next one through.
    while (std::fmod(DateTime::getTime(), 1000) < 900) game.frames(1);
    // With a first call at 920 ms past a second, the next one comes at about 120 ms past the
    // following second. The whole second differs but only 200 ms have gone by, so nothing may be
    // sent. A full 1000 ms after the first, the third call goes out.
    const double first = DateTime::getTime();
    registerPortal();
    while (DateTime::getTime() < first + 200) game.frames(1);
    // Makes sure that the frames have not carried the clock past the limit, in which case the
    // second call would rightly be sent and the count below would mean nothing.
    ASSERT_LT(DateTime::getTime(), first + 1000);
    registerPortal();
    EXPECT_EQ(game.countSent("auth/registerAfreeca"), 1);

    while (DateTime::getTime() < first + 1000) game.frames(1);
    registerPortal();
    EXPECT_EQ(game.countSent("auth/registerAfreeca"), 2);
    EXPECT_EQ(MarketLogic::naver_uid, "7");
    EXPECT_EQ(answered, 2);
}

TEST(KoreanLogin, AValidTokenNeedsNoButton) {
    Game game(PORTAL);
    // A portal that is already authorized brings up btn_start right after the terms, without
    // btn_naver being shown.
    Services::memory().set("portal_authorized", true);
    agreeToBoth(game);
    game.expect("btn_start");
    EXPECT_THAT(GameServer::client_afreeca_id, StartsWith("local"));
    EXPECT_FALSE(game.sees("btn_naver"));
}

TEST(KoreanLogin, ALoginOnAnotherDeviceEndsTheRun) {
    Game game(PORTAL);
    Services::memory().set("portal_authorized", true);
    Services::behaviour().portal_account_is_elsewhere = true;
    // Storing the flag takes the place of the two taps on the terms. The notice about the other
    // device has to clear it again.
    OptionControl::save("agreed", true);
    EXPECT_EQ(notice(game), "다른 기기에서 로그인 하였습니다\n재실행후 다시 로그인해 주세요");
    EXPECT_FALSE(agreed());
    game.back();
    EXPECT_TRUE(Loop::quitting());
}

TEST(KoreanLogin, EveryTapRepeatsTheUpdateNotice) {
    // The Korean login asks auth/DeviceLogin where the other one asks auth/DeviceLogin2, so the
    // version has to be added to that page.
    Game game({.lang = "ko", .prepare = adding("auth/DeviceLogin", "<version>2.0.0</version>")});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(notice(game), "새로운 버전이 나왔습니다");
        game.tap("btn_ok");
        // With the notice closed, a tap on the title brings it back, which is what the second
        // round of the loop waits for. The user login is never reached.
        game.tap(Point{360, 100});
    }
    EXPECT_EQ(game.countSent("auth/UserLogin"), 0);
}

// A Korean player whose portal_id on the server does not match. GoogleTest builds a new fixture
// for each test, so both answers to the question start from a fresh game.
class AccountMismatch : public testing::Test {
protected:
    void SetUp() override {
        // The state has to be patched before the title is passed, because the login that follows
        // is what finds the mismatch.
        game.server().patchState(R"({"user":{"portal_id":"someone"}})");
        game.passKoreanTitle();
        game.expect("btn_cancel");
        game.look("account_mismatch");
        // Back must not answer the question. Both tests press one of its buttons afterwards, which
        // works only if it is still open.
        game.back();
    }

    Game game{{.lang = "ko"}};
};

TEST_F(AccountMismatch, OkPlaysOn) {
    game.tap("btn_ok");
    game.expect("FramePage");
    EXPECT_EQ(game.countSent("auth/UserLogin"), 1);
}

TEST_F(AccountMismatch, CancelLogsOut) {
    game.press("btn_cancel");
    EXPECT_EQ(game.countSent("auth/PlatformLogout"), 1);
    EXPECT_FALSE(agreed());
    // Logging out puts up a further notice, and closing that one ends the run.
    game.tap("btn_ok");
    EXPECT_TRUE(Loop::quitting());
}

}  // namespace
}  // namespace gorvane
