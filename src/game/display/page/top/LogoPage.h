#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The game's name on a plain ground.
class LogoPage : public Page {
public:
    LogoPage();
};

}  // namespace gorvane
