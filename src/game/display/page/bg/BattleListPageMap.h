#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The map of rivals and territories.
class BattleListPageMap : public Page {
public:
    BattleListPageMap();

    void complete_territory();
};

}  // namespace gorvane
