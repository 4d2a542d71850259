#include "game/display/popup/ChocolatePopup.h"

#include "game/control/PopupControl.h"

namespace gorvane {

ChocolatePopup::ChocolatePopup(int amount, int extra) : Popup("ChocolatePopup") {
    setHtml("text_message", "초콜릿 <font color='#d30000'>", amount, "개</font>가 지급되었습니다.");
    onTap("btn_ok", [this, extra] {
        closePopup();
        if (extra > 0) PopupControl::open<ChocolatePopup>(extra);
    });
}

}  // namespace gorvane
