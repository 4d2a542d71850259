/*
 * Declares the letter page, which asks for its list in pageIn() and fills rows_ in redraw() once
 * the list is announced.
 */
#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/MailListItem.h"

namespace gorvane {

/// The letters held, newest first.
class MailPage : public Page {
public:
    MailPage();

    void pageIn() override;
    void onBackButton() override { leaveFor("town"); }

private:
    void redraw();
    void showCounts();

    RowList<MailListItem> rows_{child("list")};
};

}  // namespace gorvane
