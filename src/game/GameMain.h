#pragma once

#include "client/IGame.h"
#include "platform/display/Container.h"

namespace gorvane {

/// The game's root: it builds the display layers, routes the back key and loads the first page.
class GameMain : public Container, public IGame {
public:
    /// Loads the theme and the application's own clips, which everything drawn needs; throws when they are missing.
    static void loadArt();

    static inline GameMain* m = nullptr;
    /// The pointer's layer, which dialogue and battles hide while they play.
    Container* tutorial = nullptr;

    void init(const InitData& init_data) override;
    void fadeIn();
};

}  // namespace gorvane
