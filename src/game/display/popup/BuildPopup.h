#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Starts, stops or completes a building's upgrade.
class BuildPopup : public Popup {
public:
    BuildPopup();

    void init(const BuildBasePtr& building);

    /// The player level that the next upgrade needs, or that there is none.
    static std::string requirementText(const BuildBase& building);

private:
    void update();
    void showBuilding();
    void showOffer();
    void confirm();

    BuildBasePtr model_;
};

}  // namespace gorvane
