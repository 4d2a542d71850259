#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The opening movie, and the entry of a new player's name.
class IntroPage : public Page {
public:
    IntroPage();

    void showInput();
    void openGodSelect();
};

}  // namespace gorvane
