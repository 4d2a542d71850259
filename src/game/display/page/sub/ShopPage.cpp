/*
 * Fills one list from six tabs described by the table TABS. A tab's key names its clips and finds
 * its entry; its mode decides where the items come from and how ShopListItem shows them. The last
 * key is kept in TempData::last_key_shop, so a player update can redraw the same tab.
 */
#include "game/display/page/sub/ShopPage.h"

#include <algorithm>
#include <utility>

#include "game/data/base/CashItemBase.h"
#include "game/display/Screen.h"

namespace gorvane {
namespace {

const ClipClass<ShopPage> SHOP_PAGE("ShopPage");

using Mode = ShopListItem::Mode;

struct Tab {
    const char* key;
    Mode mode;
    // Read only in the mode for_runes.
    int shop_type = 0;
    /// The frame of the notice that stands for an empty list; 0 for none.
    int blank_frame = 0;
};

constexpr int SHOP_ETC = 20;
constexpr int CUBE_IMAGES = 39;
constexpr Tab TABS[] = {
    {"inven", Mode::owned, 0, 2},    {"cash", Mode::product},        {"package", Mode::for_runes, 2},
    {"hero", Mode::for_runes, 3, 3}, {"shrine", Mode::for_runes, 1}, {"etc", Mode::for_runes, SHOP_ETC, 1},
};

// Wraps a cube count in an item record so that cubes can stand in the same list as owned items.
// Tier 1 gives grade 3 and image "40".
CashItemBasePtr cubeRow(int tier) {
    auto cubes = std::make_shared<CashItemBase>();
    cubes->cube_grade = tier + 2;
    cubes->trade_type = ShopListItem::CUBE_TRADE;
    cubes->image = toText(CUBE_IMAGES + tier);
    cubes->name = L::g("UI_TEXT.PAGE_SHOP.NAME_CUBE", cubes->cube_grade);
    cubes->desc = L::g("UI_TEXT.PAGE_SHOP.DESC_CUBE");
    cubes->amount = GameData::player.getCubeCount(tier);
    return cubes;
}

std::vector<CashItemBasePtr> itemsOf(const Tab& tab) {
    if (tab.mode == Mode::product) return GameData::cash_item_shop_rune;
    if (tab.mode == Mode::for_runes) return GameData::getCashItemShop(tab.shop_type);

    // A copy, so that the cube rows added here don't pile up in the shared list.
    std::vector<CashItemBasePtr> items = GameData::cash_item_list;
    for (int tier = 1; tier <= Player::CUBE_TIERS; ++tier) items.push_back(cubeRow(tier));
    // Runs after the cubes are added, so tiers of which the player has none drop out too.
    std::erase_if(items, [](const CashItemBasePtr& item) { return item->amount <= 0; });
    return items;
}

// Wires the buttons once, when the row is made, since setData() runs again on each redraw.
std::shared_ptr<ShopListItem> makeRow() {
    auto row = std::make_shared<ShopListItem>();
    row->onTap("btn_buy", &ShopListItem::onBuy);
    row->onTap("btn_use", &ShopListItem::onUse);
    row->onTap("btn_trade", &ShopListItem::onTrade);
    return row;
}

}  // namespace

ShopPage::ShopPage() : Page("ShopPage"), rows_(child("list"), 1, &makeRow) {
    for (const Tab& tab : TABS) {
        tab_.addItem(tab.key, child(cat("mc_", tab.key, "_selected")), child(cat("btn_", tab.key)));
    }
    tab_.ready({this, &ShopPage::onTab});
    onTap("btn_close", &ShopPage::onBackButton);
    listenOnStage(GameData::player, &ShopPage::playerUpdate);
}

void ShopPage::showNewItemMark() {
    show("mc_new_item");
}

void ShopPage::goRuneTab() {
    tab_.select("cash");
}

void ShopPage::pageIn() {
    show("mc_new_item", GameData::isNewCashItem);
    playerUpdate();
    // The exchange uses up the request, so it doesn't return on the next visit. Without one, "etc"
    // is opened if it has anything to sell; otherwise the tab drawn by playerUpdate() stays.
    if (const auto asked = std::exchange(TempData::shop_tab, std::nullopt)) {
        tab_.select(*asked);
    } else if (!GameData::getCashItemShop(SHOP_ETC).empty()) {
        tab_.select("etc");
    }
}

void ShopPage::onBackButton() {
    leaveFor("town");
}

void ShopPage::playerUpdate() {
    setText("text_cash", Numeric::commaInt(GameData::player.cash));
    // Calls drawTab() and not onTab(), so that a purchase doesn't throw the list back to its top.
    drawTab(TempData::last_key_shop);
}

void ShopPage::onTab(const std::string& tab_key) {
    TempData::last_key_shop = tab_key;
    drawTab(tab_key);
    rows_.scroll.gotoTop();
}

void ShopPage::drawTab(const std::string& tab_key) {
    const Tab* tab = std::ranges::find_if(TABS, [&](const Tab& known) { return known.key == tab_key; });
    // An unknown key leaves the list as it is.
    if (tab == std::end(TABS)) return;
    if (tab->mode == Mode::owned) {
        // Looking at the owned items is what clears the mark.
        GameData::isNewCashItem = false;
        hide("mc_new_item");
    }
    rows_.show(itemsOf(*tab),
               [mode = tab->mode](ShopListItem& row, const CashItemBasePtr& item) { row.setData(item, mode); });
    // An empty "cash", "package" or "shrine" tab shows no notice, because its blank_frame is 0.
    show("mc_blank", rows_.size() == 0 && tab->blank_frame != 0);
    setFrame("mc_blank", tab->blank_frame);
}

}  // namespace gorvane
