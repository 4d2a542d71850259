/*
 * Shows the message in the given text kind; the button closes the dialog, and then the callback
 * follows.
 */
#include "game/display/popup/base/SimplePopup.h"

namespace gorvane {

SimplePopup::SimplePopup(std::string message, Callback<> ok_callback, TextKind kind) : Popup("SimplePopup") {
    text("text_message").setText(std::move(message), kind);
    onTap("btn_ok", [this, ok_callback = std::move(ok_callback)] { closeThen(ok_callback); });
}

}  // namespace gorvane
