#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The item shop and the items owned.
class ShopPage : public Page {
public:
    ShopPage();

    void showNewItemMark();
};

}  // namespace gorvane
