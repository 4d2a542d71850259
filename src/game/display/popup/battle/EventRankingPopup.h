#pragma once

#include "game/display/popup/base/PagedRankingPopup.h"

namespace gorvane {

/// The event's best players, page by page, and the draw that its coins pay for.
class EventRankingPopup : public PagedRankingPopup {
public:
    EventRankingPopup();

private:
    void requestPage(int page) override;
    int currentPage() const override;

    void playerUpdated();
};

}  // namespace gorvane
