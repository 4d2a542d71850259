/*
 * Offers a refill of raid points in two ways. Medals go straight to buy, while runes first need a
 * confirmed question; either way buy sends the order and closes the dialog.
 */
#include "game/display/popup/battle/RaidBuyPopup.h"

#include "game/data/base/CashItemBase.h"
#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/RaidLogic.h"

namespace gorvane {

RaidBuyPopup::RaidBuyPopup() : Popup("RaidBuyPopup") {
    const PlayerRaid& own = GameData::player_raid;
    const auto item = CashItemLogic::getCashItem(CashItemLogic::RAID_RP_CASH);
    // The 0 is only a placeholder: without an item the label shows "-" and the button is disabled.
    const int price = item ? item->cost : 0;
    setText("text_rp", own.rp, "/", own.max_rp);
    setText("text_medal", Numeric::commaInt(own.rp_medal_cost));
    setText("text_cash", item ? Numeric::commaInt(price) : "-");
    // Runes are not spent at a price that nobody has seen.
    setEnabled("btn_cash", item != nullptr);

    onTap("btn_medal", [this] { buy(RaidLogic::MEDALS); });
    // The price is captured by value, so the question names the amount shown on opening.
    onTap("btn_cash", [this, price] {
        ask(cat(price, "룬을 사용하여 RP를\n", "회복하시겠습니까 ?"), owned([this] { buy(RaidLogic::RUNES); }));
    });
    onTap("btn_cancel", &RaidBuyPopup::closePopup);
}

void RaidBuyPopup::buy(int payment) {
    RaidLogic::doBuyRp(payment);
    closePopup();
}

}  // namespace gorvane
