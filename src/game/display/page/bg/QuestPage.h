#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The list of the player's quests.
class QuestPage : public Page {
public:
    QuestPage();

    void resetListitem();
};

}  // namespace gorvane
