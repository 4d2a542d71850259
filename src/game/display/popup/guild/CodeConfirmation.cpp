/*
 * Draws a random number, shows it in a password dialog and runs the callback once that dialog
 * accepts the answer.
 */
#include "game/display/popup/guild/CodeConfirmation.h"

#include "game/display/Screen.h"
#include "game/display/popup/base/PasswordPopup.h"

namespace gorvane {

void CodeConfirmation::open(const std::string& subject, Callback<> confirmed) const {
    const std::string code = cat(Numeric::random(1000, 9999));
    // The subject arrives as plain text, so it is escaped here and callers must not escape it
    // themselves.
    PopupControl::open<PasswordPopup>(L::g(code_line, code), L::g(warning), L::g(question, escapeHtml(subject)), code,
                                      L::g(button), [confirmed](const std::string&) { confirmed(); });
}

}  // namespace gorvane
