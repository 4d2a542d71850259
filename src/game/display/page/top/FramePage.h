#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The status bar and the tab bar around the game's screens.
class FramePage : public Page {
public:
    FramePage();

    void check(std::string_view direction, std::string_view page_key);
    void up();
    void down();
};

}  // namespace gorvane
