#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells of a fusion that failed.
class HeroMixFail : public Popup {
public:
    HeroMixFail(int bonus, int grade);
};

}  // namespace gorvane
