#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// A season's run, view by view: enter, search, pick an opponent, weigh the next prize, collect.
class ArenaPage : public Page {
public:
    ArenaPage();

    void pageIn() override;

private:
    void playerUpdated();
    /// A view is named after its panel.
    void showView(std::string_view view);
    void showScore();
    void showHours();
    void showReward();
    void showOutlook();
    void showExits(bool shown);
    void arenaUpdateAfter();

    void search();
    void showSearching(bool searching);
    void showSearchClip(bool shown);
    void endRun();
};

}  // namespace gorvane
