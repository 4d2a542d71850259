#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Asks once more, then draws the two heroes selected in `TempData` into a cube and sends their fusion.
class HeroMixStartPopup : public Popup {
public:
    HeroMixStartPopup();

    void onBackButton() override;

private:
    void start();
    void joinHeroes();
    void revealCube();
    void spinCube();
    void send();

    bool started_ = false;
};

}  // namespace gorvane
