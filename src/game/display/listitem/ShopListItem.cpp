/*
 * Fills a shop or inventory row according to its mode and carries out its buttons. setData stores
 * the item and the mode, and the button handlers act on what it stored, so it has to run before
 * them. Products go to MarketLogic, while a rune purchase first asks and then checks the balance.
 */
#include "game/display/listitem/ShopListItem.h"

#include "game/data/base/CashItemBase.h"
#include "game/display/Screen.h"
#include "game/display/page/sub/ShopPage.h"
#include "game/display/popup/item/CubeTradePopup.h"
#include "game/logic/CashLogic.h"
#include "game/logic/MarketLogic.h"

namespace gorvane {
namespace {

// Runs once the player has agreed, so the balance is the one at that moment. A cost of 100 passes
// with exactly 100 runes; with 99 the rune tab is offered instead.
void buyForRunes(const CashItemBasePtr& item) {
    if (GameData::player.cash < item->cost) {
        return ask(L::g("UI_TEXT.PAGE_SHOP.NEED_MORE_RUNE"), [] { PageControl::call("shop", &ShopPage::goRuneTab); });
    }
    TempData::buy_cash_item = item;
    CashLogic::shop(item->id);
}

}  // namespace

void ShopListItem::setData(const CashItemBasePtr& item, Mode mode) {
    model = item;
    mode_ = mode;
    const bool product = mode == Mode::product;
    const bool on_sale = product || mode == Mode::for_runes;
    const bool usable = item->use_type != 0 && item->use_type != 3;

    // The enum's numbers are the frames: 1, 2 and 3. A remedy is drawn on the owned frame.
    gotoAndStop(static_cast<int>(on_sale ? mode : Mode::owned));
    setFrame("mc_icon", toInt(item->image));
    setText("text_name", item->name);
    setText("text_desc", item->desc);
    setText("text_amount", amountText());
    show("mc_price_type", on_sale);
    setFrame("mc_price_type", product ? 1 : 2);
    show("mc_chocolate", product && L::l == "ko");
    setText("text_chocolate", "x ", item->chocolate);
    show("text_pay", product && GameData::player.hasFirstPurchaseBonus(item->id));

    show("btn_buy", on_sale);
    show("btn_use", mode == Mode::remedy || (mode == Mode::owned && usable));
    show("btn_trade", item->trade_type == CUBE_TRADE && item->cube_grade != CubeTradePopup::TOP_GRADE);
}

std::string ShopListItem::amountText() const {
    if (mode_ == Mode::for_runes) return toText(model->cost);
    if (mode_ != Mode::product) return toText(model->amount);
    // Outside Korean the cost is in cents: 499 becomes "$ 4.99".
    return L::l == "ko" ? cat(Numeric::commaInt(model->cost), "원") : cat("$ ", toFixed(model->cost / 100.0, 2));
}

void ShopListItem::onBuy() {
    if (mode_ == Mode::product) return MarketLogic::purchase(model);
    if (mode_ != Mode::for_runes) return;
    // The item is captured, so the answer applies to the one asked about even if the row has been
    // given another since.
    ask(L::g("UI_TEXT.PAGE_SHOP.BUY_DO", model->cost, model->name), [item = model] { buyForRunes(item); });
}

void ShopListItem::onUse() {
    const bool package = model->category == 1 || model->category == 2;
    ask(L::g(package ? "UI_TEXT.POPUP_SHOP.OPEN_PACKAGE" : "UI_TEXT.POPUP_SHOP.USE_ITEM", model->name),
        [id = model->id] { CashLogic::cashUse(id); });
}

void ShopListItem::onTrade() {
    // The count is looked up two below the grade: grade 3 asks for index 1. Exactly TRADE_CUBE_USE
    // cubes are enough.
    if (GameData::player.getCubeCount(model->cube_grade - 2) < Value::getInt("TRADE_CUBE_USE")) {
        return tell("UI_TEXT.POPUP_SHOP.NEED_CUBE");
    }
    PopupControl::open<CubeTradePopup>(model->cube_grade);
}

}  // namespace gorvane
