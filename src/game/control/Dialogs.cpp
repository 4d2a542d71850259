/*
 * Opens message and question popups through PopupControl, so that callers need not include the
 * popup classes; texts and callbacks are moved along, not copied.
 */
#include "game/control/Dialogs.h"

#include <utility>

#include "game/control/PopupControl.h"
#include "game/display/popup/base/OkCancelPopup.h"
#include "game/display/popup/base/SimplePopup.h"

namespace gorvane {

void showMessage(std::string message, Callback<> ok, TextKind kind) {
    PopupControl::open<SimplePopup>(std::move(message), std::move(ok), kind);
}

void ask(std::string question, Callback<> ok, TextKind kind, Callback<> cancel) {
    PopupControl::open<OkCancelPopup>(std::move(question), std::move(ok), kind, std::move(cancel));
}

}  // namespace gorvane
