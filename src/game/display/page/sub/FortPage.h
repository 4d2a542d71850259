#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The player's four armies, and which of them is lent to the guild.
class FortPage : public Page {
public:
    FortPage();

    void pageIn() override { update(); }
    void onBackButton() override;

    /// Opens the choice of a hero for that slot.
    static void selectSlot(int slot, const std::string& kind);

private:
    void update();
};

}  // namespace gorvane
