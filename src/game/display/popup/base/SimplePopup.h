#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// A message with one button. The back key closes it without the callback.
class SimplePopup : public Popup {
public:
    explicit SimplePopup(std::string message, Callback<> ok_callback = {}, TextKind kind = TextKind::plain);
};

}  // namespace gorvane
