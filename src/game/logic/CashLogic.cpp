/*
 * Sends the requests that buy and use items, then tells the player what came of them. A used item
 * leads to one message, taken from a table keyed by item type, while a package leads to a list of
 * toasts that partly draws on the same table. The bought item waits in TempData until the shop's
 * answer arrives. The two gates compare points needed with points held and open a refill popup on
 * a shortfall.
 */
#include "game/logic/CashLogic.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/net/Comm.h"
#include "game/control/Dialogs.h"
#include "game/control/MessageControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/RewardEntry.h"
#include "game/data/TempData.h"
#include "game/data/base/CashItemBase.h"
#include "game/display/page/sub/ShopPage.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/CashItemLogic.h"

namespace gorvane {
namespace {

constexpr int USE_TYPE_PACKAGE = 1;

/// How an item of one `type` is announced: by a message when it is used, by a toast when a package yields it.
struct ItemType {
    std::string_view type;
    // When empty, as for the cubes, cashUseLoaded falls back to the general text with the item's
    // name.
    std::string_view message;
    int reward_kind = RewardEntry::EMPTY;
    // At 0 a package makes no toast for the item, so RefillAp has a message but no toast.
    int amount = 0;
};

constexpr ItemType ITEM_TYPES[] = {
    {"Gold50000", "50,000 골드를 획득하였습니다.", RewardEntry::GOLD, 50'000},
    {"Gold100000", "100,000 골드를 획득하였습니다.", RewardEntry::GOLD, 100'000},
    {"Gold500000", "500,000 골드를 획득하였습니다.", RewardEntry::GOLD, 500'000},
    {"Gold1000000", "1,000,000 골드를 획득하였습니다.", RewardEntry::GOLD, 1'000'000},
    {"Medal500", "500 훈장을 획득하였습니다.", RewardEntry::MEDAL, 500},
    {"Medal1000", "1,000 훈장을 획득하였습니다.", RewardEntry::MEDAL, 1'000},
    {"Medal5000", "5,000 훈장을 획득하였습니다.", RewardEntry::MEDAL, 5'000},
    {"Medal10000", "10,000 훈장을 획득하였습니다.", RewardEntry::MEDAL, 10'000},
    {"Mana50000", "50,000 마나를 획득하였습니다.", RewardEntry::MANA, 50'000},
    {"Mana100000", "100,000 마나를 획득하였습니다.", RewardEntry::MANA, 100'000},
    {"Mana500000", "500,000 마나를 획득하였습니다.", RewardEntry::MANA, 500'000},
    {"Mana1000000", "1,000,000 마나를 획득하였습니다.", RewardEntry::MANA, 1'000'000},
    {"RefillAp", "ap가 회복되었습니다."},
    {"RefillMine", "생산력이 회복되었습니다."},
    {"Cube1", "", RewardEntry::CUBE1, 1},
    {"Cube2", "", RewardEntry::CUBE2, 1},
    {"Cube3", "", RewardEntry::CUBE3, 1},
    {"Cube4", "", RewardEntry::CUBE4, 1},
};

// Returns by value so that an unknown type can give an empty ItemType. Its empty message and zero
// amount lead callers to the general text or to no toast, without a separate check.
ItemType typeOf(const CashItemBase& item) {
    const auto* known = std::ranges::find(ITEM_TYPES, item.type, &ItemType::type);
    return known == std::end(ITEM_TYPES) ? ItemType{} : *known;
}

void shopLoaded(const Xml& answer) {
    CashItemLogic::updateCashItem(answer.child("cash_item"));
    GameData::updatePlayer(answer);
    // The pending item is cleared as it is read, so one purchase is announced once; with none
    // pending, no message appears.
    if (const CashItemBasePtr bought = std::exchange(TempData::buy_cash_item, nullptr)) {
        tell("UI_TEXT.PAGE_SHOP.BUY_DONE", bought->name);
    }
    GameData::isNewCashItem = true;
    PageControl::call("shop", &ShopPage::showNewItemMark);
}

void openPackage(const Xml& answer) {
    std::vector<ToastPtr> toasts;
    for (const Xml& element : answer.rows("cash_item_list", "cash_item")) {
        const CashItemBasePtr item = CashItemLogic::getCashItem(element.integer("id"));
        if (!item) continue;
        // The answer carries the new total, so the gain is its difference from the amount on
        // record: 12 in the answer with 9 on record gives 3. Subtracting in double avoids integer
        // overflow before the conversion.
        const int gained = toInt(static_cast<double>(element.integer("amount")) - item->amount);
        toasts.push_back(makeToast<RewardToast>(RewardToast::PACKAGE, *item, gained));
        // Must follow the subtraction above; with the record updated first, the gain would come
        // out as 0.
        CashItemLogic::updateCashItem(element);
    }
    for (const Xml& element : answer.rows("cash_item_use_list", "cash_item")) {
        const CashItemBasePtr item = CashItemLogic::getCashItem(element.integer("id"));
        const ItemType type = item ? typeOf(*item) : ItemType{};
        if (type.amount > 0) {
            toasts.push_back(makeToast<RewardToast>(RewardToast::RECEIVED, RewardEntry{type.reward_kind, type.amount}));
        }
    }
    GameData::updatePlayer(answer);
    if (!toasts.empty()) ToastControl::addToastList(toasts);
}

void cashUseLoaded(const Xml& answer) {
    const CashItemBasePtr item = CashItemLogic::updateCashItem(answer.child("cash_item"));
    GameData::player.setCubeData(answer.child("player_cube"));
    // An item that the catalogue lacks takes the package path too, so whatever the answer lists is
    // still announced. openPackage updates the player record itself, which is why this returns
    // before the update below.
    if (!item || item->use_type == USE_TYPE_PACKAGE) return openPackage(answer);

    GameData::updatePlayer(answer);
    const std::string message(typeOf(*item).message);
    showMessage(message.empty() ? L::g("UI_TEXT.POPUP_USE_ITEM.ITEM_USE", item->name) : message);
}

void cashBuyAndUseLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    GameData::player.setCubeData(answer.child("player_cube"));
    if (const Xml item = answer.child("cash_item_model")) {
        tell("UI_TEXT.POPUP_USE_ITEM.CASH_ITEM_USE", item.text("name"));
    }
}

void chocolateLoaded(const Xml& answer) {
    if (MessageControl::checkMessage(answer, true)) GameData::updatePlayer(answer);
}

// Opens the popup as a side effect of the test. Holding exactly enough passes: with 5 held, a need
// of 5 gives false, and a need of 6 gives true and opens the popup.
bool offerRefills(int need, int held, int kind) {
    if (need > held) PopupControl::open<CashItemPopup>(kind);
    return need > held;
}

}  // namespace

void CashLogic::shop(int item_id) {
    Comm::action("cash/doShop", &shopLoaded, {{"item_id", item_id}});
}

void CashLogic::cashUse(int item_id) {
    Comm::action("cash/doUse", &cashUseLoaded, {{"item_id", item_id}});
}

void CashLogic::cashBuyAndUse(int item_id) {
    Comm::action("cash/doCashUse", &cashBuyAndUseLoaded, {{"item_id", item_id}});
}

void CashLogic::tGoldMax() {
    Comm::action("town/doTgoldMax", &GameData::updatePlayer);
}

void CashLogic::tManaMax() {
    Comm::action("town/doTmanaMax", &GameData::updatePlayer);
}

void CashLogic::doChocolateChk() {
    Comm::request("player/doExternalJob", &chocolateLoaded, {}, {.loading = Loading::shown});
}

bool CashLogic::check_ap_popup(int need) {
    return offerRefills(need, GameData::player.ap, CashItemPopup::AP_REFILLS);
}

bool CashLogic::check_bp_popup(int need) {
    return offerRefills(need, GameData::player.bp, CashItemPopup::BP_REFILLS);
}

}  // namespace gorvane
