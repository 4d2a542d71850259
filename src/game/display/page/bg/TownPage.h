/*
 * Declares the town page and the idle movies that enliven it. The movies are built from the page's
 * clips by member initializers, so the Page base must have its children ready before the
 * constructor body runs.
 */
#pragma once

#include "game/display/Page.h"
#include "game/display/object/IdleMovie.h"

namespace gorvane {

/// The player's home: its buildings as they stand, the work under way and whatever asks for attention.
class TownPage : public Page {
public:
    TownPage();

    void pageIn() override;

    void playBuildMovie() { gear_.play(); }
    void playResearchMovie() { earth_.play(); }
    void playFortMovie() { flags_.play(); }
    void playHeroMovie() { gleam_.play(); }

private:
    void wireBuildings();
    void wireButtons();

    void playerUpdated();
    void buildUpdated();
    void researchUpdated();
    void questUpdated();
    void mineUpdated();
    void raidUpdated();
    void warUpdated();
    void showBuildings();
    void showMailbox();

    // These two never repeat by themselves, and pageIn doesn't start them; they run when
    // playBuildMovie or playResearchMovie is called.
    IdleMovie gear_{{&clip("ani_gear")}, IdleMovie::Repeat::never};
    IdleMovie earth_{{&clip("ani_earth")}, IdleMovie::Repeat::never};
    IdleMovie flags_{{&clip("ani_flag1"), &clip("ani_flag2")}, IdleMovie::Repeat::atRandom};
    IdleMovie gleam_{{&clip("ani_hero")}, IdleMovie::Repeat::atRandom};
};

}  // namespace gorvane
