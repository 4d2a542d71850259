#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// A question to confirm or cancel. The back key closes it without either callback.
class OkCancelPopup : public Popup {
public:
    explicit OkCancelPopup(std::string message, Callback<> ok_callback = {}, TextKind kind = TextKind::plain,
                           Callback<> cancel_callback = {});
};

}  // namespace gorvane
