#pragma once

#include "game/data/Records.h"
#include "game/display/Page.h"
#include "game/display/object/HeroList.h"

namespace gorvane {

/// The heroes from whom one is chosen for an army slot.
class DeployPage : public Page {
public:
    DeployPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

    /// Sends the hero to the slot that was chosen in the fortress.
    void setDeploy(const HeroPtr& hero);

    /// The kind of slot being filled; "none" while off stage.
    std::string state = "none";

private:
    static void openCard(const HeroPtr& hero);

    HeroList rows_{child("list"), &DeployPage::openCard};
};

}  // namespace gorvane
