/*
 * Shows both documents in scrolling views and closes, saving the agreement, once each has been
 * accepted, in either order.
 */
#include "game/display/popup/AgreePopup.h"

#include "game/common/display/ScrollObject.h"
#include "game/control/OptionControl.h"
#include "game/data/define/ConstString.h"

namespace gorvane {

AgreePopup::AgreePopup(Callback<> ok_callback) : Popup("AgreePopup"), ok_callback_(std::move(ok_callback)) {
    showDocument(1, ConstString::agreement1(), agreed1_);
    showDocument(2, ConstString::agreement2(), agreed2_);
}

void AgreePopup::showDocument(int number, const std::string& document, bool& agreed) {
    TextField& field = text(cat("text_agree", number));
    field.setText(document);
    ScrollObject& scroll = ScrollObject::over(child(cat("view", number)));
    scroll.mc.addChild(field.shared_from_this());
    scroll.resize(2 * field.y);

    // `agreed` is captured by reference and set long after this call returns, so it must refer to
    // a member of the popup, as `agreed1_` and `agreed2_` do, and not to a local.
    onTap(cat("btn_agree", number), [this, number, &agreed] {
        agreed = true;
        show(cat("mc_agree", number));
        closeIfAgreed();
    });
}

void AgreePopup::closeIfAgreed() {
    if (!agreed1_ || !agreed2_) return;
    OptionControl::save(ConstString::agree_var_name, true);
    closeThen(ok_callback_);
}

}  // namespace gorvane
