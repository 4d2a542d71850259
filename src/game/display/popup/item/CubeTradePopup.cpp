/*
 * Shows the exchange rate between one cube grade and the next, and sends a trade on each press
 * without closing the dialog.
 */
#include "game/display/popup/item/CubeTradePopup.h"

#include <algorithm>

#include "game/display/Screen.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

// A setting of zero or less counts as unset and gives way to the fallback.
int tunableOr(std::string_view key, int fallback) {
    const int value = Value::getInt(key);
    return value > 0 ? value : fallback;
}

}  // namespace

CubeTradePopup::CubeTradePopup(int grade) : Popup("CubeTradePopup") {
    const int target = std::min(grade + 1, TOP_GRADE);
    const int spent = tunableOr("ValueTradeCubeUse", 3);
    const int got = tunableOr("ValueTradeCubeGet", 1);
    // Frames start at 1 for grade 3, so a trade from grade 3 to 4 shows frames 1 and 2.
    setFrame("mc_cur_cube", grade - 2);
    setFrame("mc_get_cube", target - 2);
    setText("text_use_cube", L::g("UI_TEXT.POPUP_CUBE.CUBE_NUM", grade, spent));
    setText("text_get_cube", L::g("UI_TEXT.POPUP_CUBE.CUBE_NUM", target, got));
    setHtml("text_desc1", L::g("UI_TEXT.POPUP_CUBE_TRADE.CUBE_TRADE_DO", grade, spent, target, got));
    onTap("btn_trade", [grade] { TownLogic::tradeCube(grade); });
    onTap("btn_cancel", &CubeTradePopup::closePopup);
}

}  // namespace gorvane
