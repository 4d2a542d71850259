#pragma once

#include "game/display/Page.h"

namespace gorvane {

class StatusBar;
class TabBar;

/// The status bar and the tab bar around the game's screens, and the way to every feature.
class FramePage : public Page {
public:
    FramePage();

    /// Starts the background services of play and opens the town.
    void pageIn() override;

    /// A page has come "in" or gone "out": lights or darkens its tab.
    void check(std::string_view direction, std::string_view page_key);
    /// Slides the status bar's top row off the stage, and back.
    void up();
    void down();
    void tooltip_close();

private:
    void wireStatusBar();
    void wireTabBar();
    void wireTutorialBar();
    void gotoTown();
    void lightTutorialTab(std::string_view tab);

    void playerUpdated();
    void apUpdated();
    void arenaUpdateBefore();
    void arenaUpdateAfter();

    StatusBar& upper;
    TabBar& menu;
    Clip& menu_tuto;
};

}  // namespace gorvane
