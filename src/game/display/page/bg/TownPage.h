#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The town with its buildings.
class TownPage : public Page {
public:
    TownPage();

    void playBuildMovie();
    void playResearchMovie();
};

}  // namespace gorvane
