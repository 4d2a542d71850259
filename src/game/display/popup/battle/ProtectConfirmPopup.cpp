#include "game/display/popup/battle/ProtectConfirmPopup.h"

#include "game/display/Screen.h"
#include "game/logic/TownLogic.h"

namespace gorvane {

ProtectConfirmPopup::ProtectConfirmPopup() : Popup("ProtectConfirmPopup") {
    setText("text_remain", "남은 보호모드 시간 (", TownLogic::clockText(GameData::player.getOnBattleRemain()), ")");
    onTap("btn_ok", &ProtectConfirmPopup::closePopup);
}

}  // namespace gorvane
