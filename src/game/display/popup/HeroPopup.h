#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// A hero's card.
class HeroPopup : public Popup {
public:
    /// The hero before a composition, from which the card counts up in the mode "comp".
    struct Before {
        int level, exp, prev_exp, req_exp;
        double prev_atk, prev_def;
        int enhance;
    };

    explicit HeroPopup(HeroPtr hero, std::string mode = "normal", Before before = {});
};

}  // namespace gorvane
