/*
 * Prices a full store of gold or mana in runes and fills the chosen one if the player has enough.
 */
#include "game/display/popup/item/MineCashPopup.h"

#include "game/display/Screen.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/CashLogic.h"

namespace gorvane {

MineCashPopup::MineCashPopup(int mode) : Popup("MineCashPopup") {
    // Any mode other than `GOLD` counts as mana, for the price, the icon, the texts and the action
    // alike.
    const bool gold = mode == GOLD;
    const int use_cash = CashItemLogic::costOf(gold ? CashItemLogic::TGOLD_MAX : CashItemLogic::TMANA_MAX);
    setFrame("mc_icon", gold ? GOLD : MANA);
    setText("text_detail", L::g(gold ? "UI_TEXT.POPUP_PRODUCT.COLLECT_GOLD" : "UI_TEXT.POPUP_PRODUCT.COLLECT_MANA"));
    setText("text_desc", use_cash, L::g("UI_TEXT.POPUP_PRODUCT.COLLECT_DO2"));
    setText("text_cash", "x", use_cash);
    onTap("btn_buy", [this, use_cash, fill = gold ? &CashLogic::tGoldMax : &CashLogic::tManaMax] {
        // The dialog closes in both cases, even when runes are short and nothing is filled.
        if (!CashItemPopup::offerRunesIfShortOf(use_cash)) fill();
        closePopup();
    });
    onTap("btn_cancel", &MineCashPopup::closePopup);
}

}  // namespace gorvane
