#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/ShopListItem.h"
#include "quernkit/manager/TabManager.h"

namespace gorvane {

/// The items owned, the rune products and the items sold for runes, in six tabs.
class ShopPage : public Page {
public:
    ShopPage();

    void showNewItemMark();
    void goRuneTab();

    void pageIn() override;
    void onBackButton() override;

private:
    void playerUpdate();
    void onTab(const std::string& tab_key);
    void drawTab(const std::string& tab_key);

    TabManager tab_;
    RowList<ShopListItem> rows_;
};

}  // namespace gorvane
