#pragma once

#include "game/common/manager/ScrollListManager.h"
#include "game/display/Page.h"
#include "game/display/listitem/GuildListItem.h"

namespace gorvane {

/// The directory, where a player without a guild finds or founds one.
class GuildListPage : public Page {
public:
    GuildListPage();

    void pageIn() override;

private:
    void redraw();
    void drawRow(int index, BitmapData& bitmap, const Matrix& matrix);
    void search();
    void refresh();

    ScrollListManager list_;
    std::shared_ptr<GuildListItem> row_ = std::make_shared<GuildListItem>();
    /// The search field has been touched since the last refresh.
    bool focused = false;
};

}  // namespace gorvane
