/*
 * Gives each button its own callback, held by the tap handler and passed to closeThen, so the
 * dialog closes before the callback follows.
 */
#include "game/display/popup/base/OkCancelPopup.h"

namespace gorvane {

OkCancelPopup::OkCancelPopup(std::string message, Callback<> ok_callback, TextKind kind, Callback<> cancel_callback)
    : Popup("OkCancelPopup") {
    text("text_message").setText(std::move(message), kind);
    onTap("btn_ok", [this, ok_callback = std::move(ok_callback)] { closeThen(ok_callback); });
    onTap("btn_cancel", [this, cancel_callback = std::move(cancel_callback)] { closeThen(cancel_callback); });
}

}  // namespace gorvane
