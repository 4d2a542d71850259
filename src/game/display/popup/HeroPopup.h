#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The full-screen card of one owned hero, which a tap turns over.
class HeroPopup : public Popup {
public:
    /// The hero before a composition, from which the card counts up in the mode "comp".
    struct Before {
        int level, exp, prev_exp, req_exp;
        double prev_atk, prev_def;
        int enhance;
    };

    /// The mode is "normal", "simple", "mix", "comp" or "deploy".
    explicit HeroPopup(HeroPtr hero, std::string mode = "normal", Before before = {});

    void closePopup() override;

private:
    void fillFront();
    void fillBack();
    void showSide(bool back);
    void startMode();
    void offerActions();
    void offerDeployment();

    void compose();
    void evolve();
    void extract(TouchEvent& tap);
    void equip();
    void deploy();
    void sell();

    // The count up after a composition.
    void startGrowth();
    void growStep();
    void growLevel();
    void growRest();
    void endGrowth();
    void runBar(double from, double to);
    void placeBarHead();
    void showGrowingStats();
    void playLevelUp();
    void floatAway(std::string_view banner, int frames, int delay = 0);

    HeroPtr model;
    std::string type;
    /// The card stays open while this is set.
    bool motion_lock = false;
    /// What the card shows so far of a composition's gains.
    Before curr_;
};

}  // namespace gorvane
