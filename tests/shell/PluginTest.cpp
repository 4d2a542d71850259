/*
 * Drives the plugins through the request signals of InterDevice and reads what its answer signals
 * carry back. The fixture writes each answer as a line of text, such as "success|data|sign", which
 * makes a missing answer visible as an empty string. Services::form picks whether there are no
 * services or local ones, and Services::behaviour() then makes the local ones succeed, fail or
 * cancel. Several tests also search the log, since tokens and keys must not appear in it.
 */
#include "ane/VarnholtAne.h"
#include "game/Setting.h"
#include "game/client/plugin/Afreeca.h"
#include "game/client/plugin/Google.h"
#include "game/client/plugin/GooglePlayGames.h"
#include "game/client/plugin/Pushwoosh.h"
#include "game/common/InterDevice.h"
#include "game/common/net/Comm.h"
#include "platform/services/Desktop.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrivateFiles.h"
#include "shell/ScriptedServer.h"
#include "shell/ShellTest.h"
#include "support/Listening.h"

namespace gorvane {
namespace {

using MaybeText = const std::optional<std::string>&;
using Outcome = Services::Outcome;
using testing::StartsWith;

class Plugins : public ShellTest {
protected:
    void start(Services::Form form) {
        // Comes before the plugins are started, so that they start with the chosen form.
        Services::form = form;
        Google::init();
        GooglePlayGames::init();
        Afreeca::init(true);

        // Writes an absent value as "none", which keeps it apart from an empty text.
        const auto note = [this](const std::string& state, MaybeText first, MaybeText second) {
            heard_.push_back(cat(state, "|", first.value_or("none"), "|", second.value_or("none")));
        };
        InterDevice::back_purchase.register_({&listening_, note});
        InterDevice::back_naver_login.register_({&listening_, note});
        InterDevice::back_naver_is_valid_token.register_(
            {&listening_, [this](const std::string& valid) { heard_.push_back(valid); }});
        InterDevice::back_googlegames_signin.register_({&listening_, [this](bool success, MaybeText user) {
                                                            heard_.push_back(cat(success, "|", user.value_or("none")));
                                                        }});
    }

    /// What the answer signals have carried since the last call, one answer a line.
    std::string heard() {
        // Gives queued answers their turn before they are read. The exchange then empties the
        // list, so each call returns just what is new.
        wait(0);
        return join(std::exchange(heard_, {}), "\n");
    }

    std::string ask(const Updater& call) {
        // A request without parameters; the result is empty if nothing answered.
        call.update();
        return heard();
    }

    std::string buy() {
        InterDevice::call_purchase.updateWithParam("runes_100", 990, "7");
        return heard();
    }

private:
    std::vector<std::string> heard_;
    Listening listening_;
};

TEST_F(Plugins, WithoutServicesEveryRequestIsStillAnswered) {
    start(Services::Form::none);
    EXPECT_THAT(buy(), MatchesRegex("error\\|.*not available.*"));
    EXPECT_THAT(ask(InterDevice::call_naver_login), MatchesRegex("error\\|.*not available.*"));
    EXPECT_THAT(ask(InterDevice::call_afreeca_getuserinfo), StartsWith("error|"));
    EXPECT_EQ(ask(InterDevice::call_naver_is_valid_token), "0");
    EXPECT_EQ(ask(InterDevice::call_googlegames_signin), "false|none");
    // These two have no failure to report, so silence is the expected outcome.
    EXPECT_EQ(ask(InterDevice::call_google_check), "");
    EXPECT_EQ(ask(InterDevice::call_googlegames_signout), "");
}

TEST_F(Plugins, APurchaseComesAgainUntilItIsConsumed) {
    PrivateFiles::setFolder(folder);
    start(Services::Form::local);
    const std::string bought = buy();
    ASSERT_THAT(bought, StartsWith("success|"));
    // The answer reads "success|data|signature", so index 1 is the data of the purchase. The same
    // text is what the store keeps and what consuming takes.
    const std::string data = split(bought, '|')[1];
    EXPECT_EQ(Json::parse(data).text("productId"), "runes_100");
    EXPECT_EQ(KeyValueStore("services").text("unconsumed_purchases"), data);
    // Until it is consumed, a check repeats the whole answer, signature included.
    EXPECT_EQ(ask(InterDevice::call_google_check), bought);

    InterDevice::call_google_consume.updateWithParam(data);
    EXPECT_EQ(ask(InterDevice::call_google_check), "");
    EXPECT_THAT(log, Not(HasSubstr("purchaseToken")));

    Services::behaviour().purchase = Outcome::cancel;
    EXPECT_EQ(buy(), "cancel|none|none");
    Services::behaviour().purchase = Outcome::failure;
    EXPECT_THAT(buy(), StartsWith("error|"));
    // Neither the cancelled nor the failed purchase may leave anything to be consumed.
    EXPECT_EQ(ask(InterDevice::call_google_check), "");
}

TEST_F(Plugins, StatusesBecomeAnswers) {
    start(Services::Form::none);
    // Each case is a status code, its detail and the answer expected from it. A success takes
    // "result" and "extra" from JSON, and a failure takes "code" and "message", where the code may
    // be a number or a text. What cannot be read becomes "none", a cancel drops its detail, and
    // codes that nobody here listens for give no answer.
    const std::array<const char*, 3> cases[] = {
        {"BILLING_SUCCESS", R"({"result": "data", "extra": "sign"})", "success|data|sign"},
        {"GOOGLE_BILLING_EXIST", R"({"result": "data"})", "success|data|none"},
        {"BILLING_FAILED", R"({"code": 7, "message": "Owned"})", "error|7|Owned"},
        {"BILLING_FAILED", "junk", "error|none|none"},
        {"BILLING_CANCEL", R"({"result": "data"})", "cancel|none|none"},
        {"NAVER2_BILLING_EXIST", R"({"result": "data"})", ""},
        {"AFREECA_IS_AUTHORIZED", "expired", "expired"},
        {"KAKAO_LOGIN_SUCCESS", "as is", "success|as is|none"},
        {"NAVER_LOGIN_CANCEL", "", "cancel|none|none"},
        {"AFREECA_LOGIN_FAILED", R"({"code": "900", "message": "Elsewhere"})", "error|900|Elsewhere"},
        {"KAKAO_FRIEND_SUCCESS", "friends", ""},
        {"UNHEARD_OF", "", ""},
    };
    for (const auto& [code, level, answer] : cases) {
        VarnholtAne::getInstance().onStatus(code, level);
        EXPECT_EQ(heard(), answer) << code;
    }
}

TEST_F(Plugins, ThePortalKnowsItsUserUntilTheLogoutAndItsKeysStayOutOfTheLog) {
    // Both values start with "the-", so a single search of the log at the end covers the two of
    // them.
    Setting::AFREECA_CLIENT_ID = "the-client-id";
    Setting::AFREECA_SECRET_KEY = "the-secret";
    start(Services::Form::local);
    EXPECT_EQ(ask(InterDevice::call_naver_is_valid_token), "0");
    const std::string login = ask(InterDevice::call_naver_login);
    EXPECT_THAT(login, MatchesRegex("success\\|.*USER_ID.*memberNo.*"));
    EXPECT_EQ(ask(InterDevice::call_naver_is_valid_token), "1");
    // The user who logged in through one portal call is the one that the other reports, with the
    // identical answer.
    EXPECT_EQ(ask(InterDevice::call_afreeca_getuserinfo), login);
    InterDevice::call_naver_logout.update();
    EXPECT_EQ(ask(InterDevice::call_naver_is_valid_token), "0");

    // Shows that the start was logged at all; without it, the check for missing keys would also
    // pass on an empty log.
    EXPECT_THAT(log, HasSubstr("varnholt_ane afreeca init\n"));
    EXPECT_THAT(log, Not(HasSubstr("the-")));
}

TEST_F(Plugins, AchievementsCountOnlyWhileSignedIn) {
    start(Services::Form::local);
    const auto unlock = [](const char* id) { InterDevice::call_googlegames_unlock_achievement.updateWithParam(id); };
    Services::behaviour().games_sign_in_succeeds = false;
    EXPECT_EQ(ask(InterDevice::call_googlegames_signin), "false|none");
    unlock("before");

    // Replaces the whole behaviour, which also puts the sign-in back to succeeding. The name has
    // quotes and a backslash, to check that they are escaped in the JSON.
    Services::behaviour() = {.games_player_name = R"(A "B" \C)"};
    EXPECT_EQ(ask(InterDevice::call_googlegames_signin),
              cat(R"(true|{"id":")", Services::lastingId("games_player"), R"(", "name":"A \"B\" \\C"})"));
    unlock("during");
    InterDevice::call_googlegames_signout.update();
    unlock("after");
    // Unlocking sends no answer, so the record is where it shows: the calls made before signing in
    // and after signing out have left nothing.
    EXPECT_THAT(Services::record().achievements, ElementsAre("during"));
}

TEST_F(Plugins, EachRegistrationSendsThePushTokenOnce) {
    const ScriptedServer server;
    Comm::init(server.url());
    Services::form = Services::Form::local;
    // Two permitted registrations send a token each. The third is refused, so it sends no request
    // and leaves an error in the log.
    for (const bool permitted : {true, true, false}) {
        Services::behaviour().push_permitted = permitted;
        Pushwoosh::init();
        server.settle();
    }
    // Asserted rather than expected, because the next line reads the second request by index.
    ASSERT_EQ(server.asked().size(), 2);
    EXPECT_THAT(server.asked()[1].target, StartsWith("/auth/registerPush?token=local-"));
    EXPECT_THAT(log, HasSubstr("[pushwoosh] Error: "));
    EXPECT_THAT(log, Not(HasSubstr("local-")));
}

TEST_F(Plugins, OnlyWebStoreAndMailAddressesAreOpened) {
    // The first four have the wrong scheme or none. The scheme is compared without regard to case,
    // so HTTPS passes.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "", "HTTPS://a.example/?q=1&r=%20",
                                "mailto:a@b.example?subject=(가 `x`)"}) {
        Desktop::open(address);
    }
    // An escape already present, such as %20, is not escaped again. A blank, a backquote and the
    // three UTF-8 bytes of the Korean letter are escaped, while the parentheses stay.
    EXPECT_THAT(Desktop::opened(),
                ElementsAre("HTTPS://a.example/?q=1&r=%20", "mailto:a@b.example?subject=(%EA%B0%80%20%60x%60)"));
}

}  // namespace
}  // namespace gorvane
