#include "game/display/popup/GameEndPopup.h"

#include "game/common/InterDevice.h"

namespace gorvane {

GameEndPopup::GameEndPopup() : Popup("GameEndPopup") {
    onTap("btn_end", [] { InterDevice::goto_shutdown.update(); });
    onTap("btn_cancel", &GameEndPopup::closePopup);
}

}  // namespace gorvane
