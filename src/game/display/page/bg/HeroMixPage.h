#pragma once

#include "game/display/Page.h"
#include "game/display/object/HeroList.h"

namespace gorvane {

/// Picks the hero to be fused with the one that its caller has selected in `TempData`.
class HeroMixPage : public Page {
public:
    HeroMixPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

private:
    void redraw();
    void showHeroPanel();
    void showCubes(int short_tier);
    void showCandidates();
    void showMaterial();
    void showPortrait(std::string_view part, const HeroPtr& hero);
    void tapHero(const HeroPtr& hero);
    void mix();

    /// The first hero and the cubes allow a fusion, so there are candidates to list and tap.
    bool enabled = false;
    HeroList rows_{child("list"), {this, &HeroMixPage::tapHero}};
    const Color cube_color_ = text("text_cube1").style().color;
};

}  // namespace gorvane
