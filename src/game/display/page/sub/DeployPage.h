#pragma once

#include "game/common/display/RowList.h"
#include "game/data/Records.h"
#include "game/display/Page.h"
#include "game/display/listitem/HeroListItem.h"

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
    std::shared_ptr<HeroListItem> makeRow();
    void release();

    RowList<HeroListItem> rows_{child("list"), 1, [this] { return makeRow(); }};
    HeroListItem* pressed_ = nullptr;
};

}  // namespace gorvane
