/*
 * Closes a dialog by dropping its callbacks and then calling close_function.
 */
#include "game/display/Popup.h"

namespace gorvane {

void Popup::closePopup() {
    dropCallbacks();
    close_function(*this);
}

void Popup::closeThen(const Callback<>& callback) {
    // Keeps the dialog alive until the callback returns, even if closing releases it.
    const DisplayPtr self = shared_from_this();
    closePopup();
    callback();
}

}  // namespace gorvane
