#pragma once

#include "game/display/Page.h"
#include "game/display/object/HeroList.h"

namespace gorvane {

/// Picks the heroes that are fed to the one selected in `TempData`.
class HeroCompPage : public Page {
public:
    HeroCompPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

private:
    void redraw();
    void showSummary();
    void tapHero(const HeroPtr& material);
    void considerPick(const Hero& hero, const HeroPtr& material);
    void compose();

    HeroList rows_{child("list"), {this, &HeroCompPage::tapHero}};
};

}  // namespace gorvane
