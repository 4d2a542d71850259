#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// A new letter to another player.
class MailWritePopup : public Popup {
public:
    MailWritePopup();

private:
    void send();
};

}  // namespace gorvane
