/*
 * Drives a purchase from the buy button to the server's redemption, and checks that a paid product
 * is credited once even when the process dies on the way. A receipt waits under
 * unconsumed_purchases until its credit is confirmed, and the next login redeems what it finds
 * there. Each Cut plays a purchase up to one point of death in a child process. CutOffPurchase
 * then logs in again from the same data folder and compares the balance.
 */
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "game/control/PopupControl.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/shop/ShopGame.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* REDEEM = "cash/doPurchase";
constexpr int START = 1000;
/// Of the smallest product; the first purchase gives twice as many.
constexpr int RUNES = 30;

std::string unconsumed() {
    return Services::memory().text("unconsumed_purchases");
}

void setRunes(Game& game) {
    // The game has already logged in, so the server's balance and the client's copy are both set
    // to keep them equal.
    game.server().patchState(cat(R"({"player":{"cash":)", START, "}}"));
    GameData::player.cash = START;
}

void startPurchase(Game& game) {
    Loop::runEvent([] { PopupControl::open<CashItemPopup>(CashItemPopup::RUNES); });
    game.tap("row1/btn_buy");
}

void finish(Game& game) {
    game.frames(24);
    game.settle();
}

TEST(Purchase, PassesTheReceiptOnUnchangedAndConsumesItOnceCredited) {
    ShopGame game;
    setRunes(game);
    // Holding the answers keeps the redemption open, so the stored receipt can be read before a
    // credit consumes it.
    game.hold_answers = true;
    startPurchase(game);
    game.frames(24);
    const std::string receipt = unconsumed();
    EXPECT_NE(receipt, "");
    EXPECT_TRUE(game.sees("LoadingWindow"));

    game.hold_answers = false;
    finish(game);
    EXPECT_EQ(game.sent(REDEEM).param("data"), receipt);
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_CASH.RUNE_COMPLETE", 2 * RUNES));
    EXPECT_EQ(unconsumed(), "");
    EXPECT_THAT(Services::record().tracked_purchases, ElementsAre(testing::HasSubstr("2.99")));
}

TEST(Purchase, ThatTheStoreDoesNotCompleteSendsNothing) {
    ShopGame game;
    for (const auto& [outcome, told] : {std::pair{Services::Outcome::cancel, L::g("UI_TEXT.POPUP_CASH.RUNE_CANCELLED")},
                                        {Services::Outcome::failure, "The payment was declined."}}) {
        Services::behaviour().purchase = outcome;
        startPurchase(game);
        finish(game);
        EXPECT_FALSE(game.sees("LoadingWindow"));
        EXPECT_EQ(game.dismiss(), told);
    }
    EXPECT_EQ(game.countSent(REDEEM), 0);
}

struct Cut {
    const char* name;
    /// Plays up to the moment at which the client is killed.
    void (*play)(Game&);
    int paid = 1;
    // Defaults to the paid count, so it must stay declared after paid. TwoRefused gives only 2 and
    // thus expects two redemptions at login.
    int redeemed_at_login = paid;
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

void buy(Game& game) {
    startPurchase(game);
    finish(game);
}

void buyRefused(Game& game) {
    game.server().refuse(REDEEM, "invalid_data");
    buy(game);
    game.back();
}

const Cut CUTS[] = {
    {"BeforeTheStoreAnswers", &startPurchase},
    {"Refused", &buyRefused},
    {"TwoRefused",
     [](Game& game) {
         buyRefused(game);
         buyRefused(game);
     },
     2},
    {"ConnectionDroppedAfterTheCredit",
     [](Game& game) {
         game.server().intercept(REDEEM, [](standin::Reply& reply) { reply.drop = true; });
         buy(game);
     }},
    {"AnswerGarbled",
     [](Game& game) {
         game.answer(REDEEM, "<result><play");
         buy(game);
     }},
    {"BeforeTheAnswerIsRead",
     [](Game& game) {
         // The server runs inside the test process, so exiting in its reply hook kills the client
         // just before the answer arrives.
         game.server().intercept(REDEEM, [](standin::Reply&) { std::_Exit(0); });
         buy(game);
     }},
    {"AfterTheConsumption", &buy, 1, 0},
};

class CutOffPurchase : public testing::TestWithParam<Cut> {
protected:
    // The child leaves by _Exit, which runs no destructors, so the folder survives it and is
    // removed by the parent after the second game has ended.
    ~CutOffPurchase() override { std::filesystem::remove_all(folder); }

    void playUntilKilled() {
        ShopGame game({.data_dir = folder});
        setRunes(game);
        GetParam().play(game);
        std::_Exit(0);
    }

    // Named once by the parent; a forked child inherits the string, so both runs share one folder.
    const std::string folder = cat(testing::TempDir(), "gorvane-purchase-", getpid());
};

TEST_P(CutOffPurchase, IsCreditedExactlyOnceByTheNextLogin) {
    ASSERT_EXIT(playUntilKilled(), testing::ExitedWithCode(0), "");

    ShopGame game({.data_dir = folder});
    // The first product counts twice: one payment gives 1000 + 30 + 30 = 1060, two give 1000 + 30
    // + 60 = 1090. START itself was set only in the child and comes back through the folder.
    const int credited = START + RUNES + GetParam().paid * RUNES;
    EXPECT_EQ(game.countSent(REDEEM), GetParam().redeemed_at_login);
    EXPECT_EQ(GameData::player.cash, credited);
    EXPECT_EQ(unconsumed(), "");
    EXPECT_THAT(Services::record().tracked_purchases, IsEmpty());
    EXPECT_FALSE(game.sees("LoadingWindow"));

    // This run's token must not be taken for the last run's.
    buy(game);
    EXPECT_EQ(GameData::player.cash, credited + RUNES);
}

INSTANTIATE_TEST_SUITE_P(Steps, CutOffPurchase, testing::ValuesIn(CUTS), testing::PrintToStringParamName());

}  // namespace
}  // namespace gorvane
