#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Starts, stops or completes a troop's research.
class ResearchPopup : public Popup {
public:
    ResearchPopup();

    void init(const ResearchBasePtr& research);

private:
    bool capped() const;
    void update();
    void showTroop();
    void showOffer();
    void confirm();

    ResearchBasePtr model_;
};

}  // namespace gorvane
