#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The twelve troops of the research lab, by their gods.
class ResearchPage : public Page {
public:
    ResearchPage();

    void pageIn() override;
    void onBackButton() override;

private:
    void update();
};

}  // namespace gorvane
