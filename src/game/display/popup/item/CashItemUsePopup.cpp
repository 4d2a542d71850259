/*
 * Builds the question put before a cash item is used, with the item's icon and amount and a
 * wording that depends on its category. The use button sends the item's id to `CashLogic` and
 * closes the dialog; cancel only closes it.
 */
#include "game/display/popup/item/CashItemUsePopup.h"

#include "game/data/base/CashItemBase.h"
#include "game/display/Screen.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/CashLogic.h"

namespace gorvane {
namespace {

std::string question(const CashItemBase& item) {
    switch (item.category) {
        case CashItemLogic::AP_REFILL: return L::g("UI_TEXT.POPUP_CASH_ITEM.AP_USE_DO");
        case CashItemLogic::BP_REFILL: return L::g("UI_TEXT.POPUP_CASH_ITEM.BP_USE_DO");
        case CashItemLogic::MINE_REFILL: return "생산력이 부족합니다.\n생산력회복 아이템을 사용하시겠습니까 ?";
        default: return L::g("UI_TEXT.POPUP_USE_ITEM.TEXT_DESC", item.name);
    }
}

}  // namespace

CashItemUsePopup::CashItemUsePopup(const CashItemBase& item) : Popup("CashItemUsePopup") {
    setFrame("mc_icon", toInt(item.image));
    setText("text_desc", question(item));
    setText("text_count", Numeric::commaInt(item.amount));
    // The id is copied into the handler, because `item` is a reference that need not outlive the
    // constructor.
    onTap("btn_use", [this, id = item.id] {
        CashLogic::cashUse(id);
        closePopup();
    });
    onTap("btn_cancel", &CashItemUsePopup::closePopup);
}

}  // namespace gorvane
