#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/BuildListItem.h"

namespace gorvane {

/// The town's buildings with their next upgrades.
class BuildPage : public Page {
public:
    BuildPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

private:
    void update();

    RowList<BuildListItem> rows_{child("list")};
};

}  // namespace gorvane
