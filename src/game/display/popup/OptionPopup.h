#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The switches for sound and pushes, the links to help and support, and the ways out of the account.
class OptionPopup : public Popup {
public:
    OptionPopup();

private:
    void setData();
};

}  // namespace gorvane
