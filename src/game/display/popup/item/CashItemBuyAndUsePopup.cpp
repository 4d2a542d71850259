/*
 * Tells the player that an item is missing and, on confirmation, buys and uses it in one request
 * if the runes suffice.
 */
#include "game/display/popup/item/CashItemBuyAndUsePopup.h"

#include "game/data/base/CashItemBase.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/CashLogic.h"

namespace gorvane {

CashItemBuyAndUsePopup::CashItemBuyAndUsePopup(const CashItemBase& item) : Popup("CashItemBuyAndUsePopup") {
    setFrame("mc_cash_item", toInt(item.image));
    setText("text_desc21", "보유중인 ", item.name, "\n아이템이 없습니다.");
    // This text is HTML, so the item name is escaped here, unlike in the plain text above.
    setHtml("text_desc22", "<font color='#d30000'>룬 ", item.cost, "개</font>로", "<font color='#d30000'>",
            escapeHtml(item.name), " 아이템</font>을\n", "구매하여 사용하시겠습니까?");
    setText("text_cash", "x", item.cost);
    // The id and cost are copied because the handler runs after the constructor's item reference
    // may be gone. The popup closes whether or not the runes suffice.
    onTap("btn_buy", [this, id = item.id, cost = item.cost] {
        if (!CashItemPopup::offerRunesIfShortOf(cost)) CashLogic::cashBuyAndUse(id);
        closePopup();
    });
    onTap("btn_cancel", &CashItemBuyAndUsePopup::closePopup);
}

}  // namespace gorvane
