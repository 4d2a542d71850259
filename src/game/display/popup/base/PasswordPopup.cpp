/*
 * Takes a line of text and checks it in one of two modes: input mode accepts anything but blanks,
 * the other only the expected code. A failed check shows a message and leaves the dialog open for
 * another try.
 */
#include "game/display/popup/base/PasswordPopup.h"

#include "game/display/Screen.h"

namespace gorvane {

PasswordPopup::PasswordPopup(const std::string& desc1, const std::string& desc2, const std::string& desc3,
                             std::string expected, const std::string& button_label,
                             Callback<const std::string&> ok_callback, bool input_mode)
    : Popup("PasswordPopup"),
      expected_(std::move(expected)),
      ok_callback_(std::move(ok_callback)),
      input_mode_(input_mode) {
    setHtml("text_desc1", desc1);
    setHtml("text_desc2", desc2);
    setHtml("text_desc3", desc3);
    setText("text_btn_name", button_label);
    onTap("btn_ok", &PasswordPopup::confirm);
    onTap("btn_close", &PasswordPopup::closePopup);
}

void PasswordPopup::confirm() {
    const std::string typed = StringUtil::trim(input("text_input_chk").entered());
    if (input_mode_ && typed.empty()) return tell("UI_TEXT.POPUP_GUILD_INVITE.ENTER_USER_NAME");
    // The comparison is exact, including case; only blanks around the typed text are forgiven, as
    // trim has removed them.
    if (!input_mode_ && typed != expected_) return tell("UI_TEXT.POPUP_GUILD_WITHDRAW.WRONG_PASS");
    ok_callback_(typed);
    closePopup();
}

}  // namespace gorvane
