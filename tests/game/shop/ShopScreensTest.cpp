/*
 * Walks through the shop's tabs and the dialogs that offer items or runes when something runs
 * short, checking both what is on screen and which requests go out. Each test enters its own
 * ShopGame and then bends the state: it writes GameData and TempData where the client's own checks
 * or drawing are at stake, and patches the server where its records matter. Prices are probed from
 * both sides, one rune below and exactly at the price.
 */
#include "game/control/PopupControl.h"
#include "game/data/TempData.h"
#include "game/data/base/CashItemBase.h"
#include "game/display/popup/item/CashItemHeroPopup.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/display/popup/item/MineCashPopup.h"
#include "game/logic/CashLogic.h"
#include "game/shop/ShopGame.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

template <class Dialog, class... Args>
void openDialog(Game& game, Args... args) {
    // Both calls run in one event, so a dialog left by an earlier pass is gone before the next
    // opens. The lambda borrows args by reference and must therefore have run before this function
    // returns.
    game.run([&] {
        PopupControl::removePopup();
        PopupControl::open<Dialog>(args...);
    });
}

// Amounts are set to zero but the entries stay in the list, so a test can still fetch an item by
// id and give it an amount. Only the client's data changes; the server keeps its own.
void emptyTheBag() {
    for (const auto& item : GameData::cash_item_list) item->amount = 0;
    for (int tier = 1; tier <= 4; ++tier) GameData::player.setCubeCount(tier, 0);
}

TEST(Shop, SellsForRunesAndLeadsAShortageToTheRuneTab) {
    ShopGame game;
    game.open("shop");
    game.look("shop_etc");
    EXPECT_TRUE(game.sees("mc_etc_selected"));
    game.drag({300, 1000}, {300, 710});
    game.tap("row3/btn_buy");
    game.confirm();
    EXPECT_EQ(game.sent("cash/doShop").param("item_id"), "7");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_SHOP.BUY_DONE", "War Horn"));
    EXPECT_TRUE(game.sees("row4")) << "the list stays where it was";
    EXPECT_TRUE(game.sees("mc_new_item"));

    game.tap("btn_package");
    game.look("shop_package");
    // 24 runes do not cover the package in row1. The first confirm accepts the purchase, the
    // second accepts the way to the rune tab, and the count of cash/doShop stays at the 1 from the
    // War Horn.
    GameData::player.cash = 24;
    GameData::player.first_cash = "010000";
    game.tap("row1/btn_buy");
    game.confirm();
    game.confirm();
    EXPECT_EQ(game.countSent("cash/doShop"), 1);
    EXPECT_EQ(game.textOf("row2/text_amount"), "$ 4.99");
    EXPECT_TRUE(game.sees("row1/text_pay"));
    EXPECT_FALSE(game.sees("row2/text_pay"));
    game.look("shop_cash");

    game.tap("ShopPage/btn_inven");
    EXPECT_FALSE(game.sees("mc_new_item"));
    EXPECT_FALSE(game.sees("row1/btn_use")) << "a key is spent by a summon";
    game.look("shop_inven");
    game.back();
    EXPECT_TRUE(PageControl::isShown("town"));
}

TEST(Shop, OpensPackagesAndTradesCubes) {
    ShopGame game;
    emptyTheBag();
    // The tab is chosen before the page opens, because the page starts on the one named here.
    TempData::shop_tab = "inven";
    game.open("shop");
    EXPECT_TRUE(game.sees("mc_blank"));
    game.look("shop_blank");

    GameData::getCashItem(303)->amount = 1;
    // Two cubes of tier 1 are one short of the three that a trade takes, so row2 refuses. Tier 4
    // has nine, yet its row offers no trade at all.
    GameData::player.setCubeCount(1, 2);
    GameData::player.setCubeCount(4, 9);
    // The amounts were written straight into the data, so the update is what makes the open page
    // show them.
    game.run([] { GameData::player.update(); });
    EXPECT_EQ(game.textOf("row3/text_name"), L::g("UI_TEXT.PAGE_SHOP.NAME_CUBE", 6));
    EXPECT_FALSE(game.sees("row3/btn_trade"));
    game.tap("row2/btn_trade");
    EXPECT_EQ(game.dismiss(), "You need at least 3x Cubes \nto exchange.");

    game.tap("row1/btn_use");
    EXPECT_EQ(game.message(), "[ Pandora's Jar ]\nProceed to open this?");
    game.confirm();
    game.expect("RewardToast");
    game.frames(4 * 28);

    // Read only after the package has been opened, since its rewards may include cubes. The used
    // package has left the list, which moves the tier 1 cubes from row2 up to row1.
    const int before = GameData::player.getCubeCount(2);
    game.tap("row1/btn_trade");
    game.look("cube_trade");
    game.press("CubeTradePopup/btn_trade");
    EXPECT_EQ(game.sent("town/doTradeCube").param("grade"), "3");
    EXPECT_THAT(game.popups(), ElementsAre("CubeTradePopup", "SimplePopup"));
    EXPECT_EQ(GameData::player.getCubeCount(2), before + 1);
}

TEST(Shop, PricesInWonOnTheKoreanPath) {
    ShopGame game({.lang = "ko"});
    TempData::shop_tab = "cash";
    game.open("shop");
    EXPECT_EQ(game.textOf("row1/text_amount"), "3,300원");
    EXPECT_EQ(game.textOf("row1/text_chocolate"), "x 3");
    game.look("shop_won");
}

// Item 9999 is not in the client's list. The cube count that follows it in the same answer must
// still arrive, so an unknown id may not end the processing early.
TEST(Shop, AnAnswerWithoutAKnownItemStillApplies) {
    ShopGame game;
    game.answer("cash/doUse",
                "<r><cash_item><id>9999</id></cash_item><player_cube><grade1>77</grade1></player_cube></r>");
    game.run([] { CashLogic::cashUse(201); });
    EXPECT_EQ(GameData::player.getCubeCount(1), 77);
}

TEST(Shortage, EachKindListsItsRemedies) {
    ShopGame game;
    const char* first_rows[] = {"Mason's Trowel", "Wax Tablet",    "Handful of Runes",
                                "Miner's Feast",  "Cup of Nectar", "War Horn"};
    Player& player = GameData::player;
    player.build_id = 1;
    player.research_id = 0;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The countdown is later followed down to
    // 3720, which must read 01:02:00. With research_id at 0, kind 2 shows 00:00:00 although the
    // building timer is running.
    player.build_remain.setCount(3725);
    for (int kind = 1; kind <= 6; ++kind) {
        openDialog<CashItemPopup>(game, kind);
        EXPECT_EQ(game.textOf("row1/text_name"), first_rows[kind - 1]);
        game.look(cat("shortage", kind));
        if (kind == 2) {
            EXPECT_EQ(game.textOf("CashItemPopup/text_remain"), "00:00:00");
        }
    }
    openDialog<CashItemPopup>(game, 1);
    EXPECT_THAT(game.textOf("text_detail"), EndsWith(" 업그레이드 중"));
    game.runUntil([&] { return player.build_remain.count == 3720; }, "the countdown");
    EXPECT_EQ(game.textOf("CashItemPopup/text_remain"), "01:02:00");
}

TEST(Shortage, AnItemIsUsedOrBoughtAndUsed) {
    ShopGame game;
    game.server().patchState(R"({"player":{"ap":0,"bp":0}})");
    // The argument is the amount needed: exactly what the player has is enough and opens nothing,
    // while one more returns true and opens the shortage dialog.
    game.run([] { EXPECT_FALSE(CashLogic::check_ap_popup(GameData::player.ap)); });
    game.run([] { EXPECT_TRUE(CashLogic::check_ap_popup(GameData::player.ap + 1)); });
    game.tap("row1/btn_use");
    EXPECT_THAT(game.popups(), ElementsAre("CashItemUsePopup"));
    game.look("item_use");
    game.press("btn_use");
    EXPECT_EQ(game.dismiss(), "ap가 회복되었습니다.");
    EXPECT_EQ(GameData::getCashItem(4)->amount, 2);

    // With nothing left in the bag, the same button leads to buying and using in one step, which
    // goes out as a single cash/doCashUse.
    emptyTheBag();
    openDialog<CashItemPopup>(game, CashItemPopup::BP_REFILLS);
    game.tap("row1/btn_use");
    game.look("item_buy_and_use");
    game.press("btn_buy");
    EXPECT_EQ(game.sent("cash/doCashUse").param("item_id"), "7");
    EXPECT_EQ(game.dismiss(), "You have used War Horn.");

    // This case also relies on the bag emptied above: the item can neither be used from stock nor,
    // with this use_type, be bought, so a message is all that remains.
    GameData::getCashItem(121)->use_type = 4;
    openDialog<CashItemPopup>(game, CashItemPopup::RESEARCH_SPEED_UPS);
    game.tap("row1/btn_use");
    EXPECT_EQ(game.dismiss(), "판매하지 않는 아이템입니다.");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Shortage, RuneDialogsSendAtExactlyThePriceAndOfferRunesBelowIt) {
    ShopGame game;
    Player& player = GameData::player;
    game.server().patchState(R"({"town":{"tgold":0,"tmana":0}})");
    for (const auto& [mode, page] : {std::pair{1, "town/doTgoldMax"}, {2, "town/doTmanaMax"}}) {
        // The price is 10, so runes - 9 is the expected number of requests: 0 at 9 runes and 1 at
        // 10. Each mode has its own page, so the count starts from zero again for the second one.
        for (const int runes : {9, 10}) {
            player.cash = runes;
            openDialog<MineCashPopup>(game, mode);
            game.look("mine_cash");
            game.press("btn_buy");
            EXPECT_EQ(game.countSent(page), runes - 9);
            EXPECT_EQ(game.sees("OkCancelPopup"), runes == 9);
        }
    }

    player.hero_cnt = 3;
    // Same pattern around a price of 40: no request at 39 runes, where the rune dialog appears
    // instead, and one at 40. The balance is written anew on each pass.
    for (const int runes : {39, 40}) {
        player.cash = runes;
        openDialog<CashItemHeroPopup>(game);
        game.look("hero_slots");
        game.press("btn_ok");
        EXPECT_EQ(game.countSent("player/doBuyHeroSlot"), runes - 39);
        EXPECT_EQ(game.sees("CashItemPopup"), runes == 39);
    }
}

}  // namespace
}  // namespace gorvane
