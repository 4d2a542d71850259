/*
 * Offers the next hero slot expansion at a price that rises with the number already bought, and
 * sends the purchase when the limit and the rune balance allow it.
 */
#include "game/display/popup/item/CashItemHeroPopup.h"

#include "game/display/Screen.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

constexpr double SLOTS_GAINED = 10;
constexpr double PRICE_STEP = 10;

}  // namespace

// The price is 10 plus 10 for each earlier expansion: 10 at a count of 0, 40 at a count of 3. It
// is fixed at opening, so buy checks the same number that was shown.
CashItemHeroPopup::CashItemHeroPopup()
    : Popup("CashItemHeroPopup"), price_(toInt(PRICE_STEP + PRICE_STEP * GameData::player.hero_cnt)) {
    const int slots = GameData::town_effect.max_hero;
    setHtml("text_desc1", L::g("UI_TEXT.POPUP_HERO_SLOT.EXPANSION_DO", price_));
    setText("text_desc2", L::g("UI_TEXT.POPUP_HERO_SLOT.EXPANSION_LEVEL", GameData::player.hero_cnt + 1.0));
    setText("text_pre", slots);
    setText("text_after", slots + SLOTS_GAINED);
    setText("text_cash", "x", price_);
    onTap("btn_ok", &CashItemHeroPopup::buy);
    onTap("btn_cancel", &CashItemHeroPopup::closePopup);
}

void CashItemHeroPopup::buy() {
    // The limit is tested before the balance, so a player at the limit is not sent to buy runes.
    // This path leaves the popup open.
    if (GameData::player.hero_cnt >= Player::MAX_HERO_SLOT_PURCHASES) {
        return tell("UI_TEXT.CONST_MESSAGE.no_upgrade_slot");
    }
    if (GameData::player.cash < price_) {
        PopupControl::open<CashItemPopup>(CashItemPopup::RUNES);
    } else {
        TownLogic::heroSlot();
    }
    closePopup();
}

}  // namespace gorvane
