/*
 * Writes the remaining protection time once on opening; nothing refreshes it, so the text stands
 * still while the dialog is open.
 */
#include "game/display/popup/battle/ProtectConfirmPopup.h"

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"

namespace gorvane {

ProtectConfirmPopup::ProtectConfirmPopup() : Popup("ProtectConfirmPopup") {
    setText("text_remain", "남은 보호모드 시간 (", clockText(GameData::player.getOnBattleRemain()), ")");
    onTap("btn_ok", &ProtectConfirmPopup::closePopup);
}

}  // namespace gorvane
