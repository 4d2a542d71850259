#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Asks for a code to be typed back or, in input mode, for any text. The callback gets what was typed, and runs before
/// the dialog closes. The three descriptions are HTML.
class PasswordPopup : public Popup {
public:
    PasswordPopup(const std::string& desc1, const std::string& desc2, const std::string& desc3, std::string expected,
                  const std::string& button_label, Callback<const std::string&> ok_callback = {},
                  bool input_mode = false);

private:
    void confirm();

    std::string expected_;
    Callback<const std::string&> ok_callback_;
    bool input_mode_;
};

}  // namespace gorvane
