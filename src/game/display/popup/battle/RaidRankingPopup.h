#pragma once

#include "game/display/popup/base/PagedRankingPopup.h"

namespace gorvane {

/// The raid's best players, page by page, and the draw that its coins pay for.
class RaidRankingPopup : public PagedRankingPopup {
public:
    RaidRankingPopup();

private:
    void requestPage(int page) override;
    int currentPage() const override;

    void playerUpdated();
};

}  // namespace gorvane
