// SKELETON: it has no clip of its own yet.
#include "game/display/popup/ChocolatePopup.h"

#include "game/control/PopupControl.h"
#include "platform/base/Strings.h"

namespace gorvane {

ChocolatePopup::ChocolatePopup(int amount, int extra) : Popup("SimplePopup") {
    text("text_message")
        .setText(cat("초콜릿 <font color='#d30000'>", amount, "개</font>가 지급되었습니다."), TextKind::html);
    onTap("btn_ok", [this, extra] {
        closePopup();
        if (extra > 0) PopupControl::open<ChocolatePopup>(extra);
    });
}

}  // namespace gorvane
