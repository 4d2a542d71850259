/*
 * Draws both stocks once in the constructor and listens to nothing, so an open dialog does not
 * follow later changes.
 */
#include "game/display/popup/StoreHousePopup.h"

#include "game/display/Screen.h"

namespace gorvane {

StoreHousePopup::StoreHousePopup() : Popup("StoreHousePopup") {
    const Player& player = GameData::player;
    setText("text_level", "Lv.", GameData::getBuildLevel("저장고"));
    showStock("gold", player.gold, player.max_gold);
    showStock("mana", player.mana, player.max_mana);
    onTap("btn_close", &StoreHousePopup::closePopup);
}

// The stock's name selects the parts: "gold" fills text_gold, text_gold_percent and bar_gold.
void StoreHousePopup::showStock(std::string_view stock, int amount, int cap) {
    setText(cat("text_", stock), Numeric::commaInt(amount), "/", Numeric::commaInt(cap));
    setText(cat("text_", stock, "_percent"), Numeric::percent(amount, cap));
    setGauge(cat("bar_", stock), amount, cap);
}

}  // namespace gorvane
