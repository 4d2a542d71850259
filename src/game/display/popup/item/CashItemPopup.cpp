/*
 * Lists one kind of item, where the kind given to the constructor selects the items, the top
 * frame, the row mode and any live display. Speed-up kinds follow a countdown, and the rune kind
 * follows the balance. A row's use button leads to a use or purchase dialog depending on the
 * amount owned, while its buy button starts the row's own purchase.
 */
#include "game/display/popup/item/CashItemPopup.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/listitem/ShopListItem.h"
#include "game/display/popup/item/CashItemBuyAndUsePopup.h"
#include "game/display/popup/item/CashItemUsePopup.h"
#include "game/logic/CashItemLogic.h"

namespace gorvane {
namespace {

constexpr double TOP = 124, TOP_WITH_COUNTDOWN = 140;
constexpr int USE_TYPE_NOT_SOLD = 4;

std::vector<CashItemBasePtr> itemsOf(int kind) {
    switch (kind) {
        case CashItemPopup::BUILD_SPEED_UPS: return GameData::getCashItemCategory(CashItemLogic::BUILD_SPEED_UP);
        case CashItemPopup::RESEARCH_SPEED_UPS: return GameData::getCashItemCategory(CashItemLogic::RESEARCH_SPEED_UP);
        case CashItemPopup::RUNES: return GameData::cash_item_shop_rune;
        case CashItemPopup::MINE_REFILLS: return GameData::getCashItemCategory(CashItemLogic::MINE_REFILL);
        case CashItemPopup::AP_REFILLS: return GameData::getCashItemCategory(CashItemLogic::AP_REFILL);
        case CashItemPopup::BP_REFILLS: return GameData::getCashItemCategory(CashItemLogic::BP_REFILL);
        // An unknown kind gives an empty list, so the popup opens without rows.
        default: return {};
    }
}

}  // namespace

bool CashItemPopup::offerRunesIfShortOf(int price) {
    // A balance equal to the price is enough. A true result tells the caller not to buy, because
    // the player is being asked about runes instead.
    if (GameData::player.cash >= price) return false;
    ask(L::g("UI_TEXT.PAGE_SHOP.NEED_MORE_RUNE"), [] { PopupControl::open<CashItemPopup>(RUNES); });
    return true;
}

CashItemPopup::CashItemPopup(int kind) : Popup("CashItemPopup"), rows_(child("list"), 1, [this] { return makeRow(); }) {
    fix_y = kind == BUILD_SPEED_UPS || kind == RESEARCH_SPEED_UPS ? TOP_WITH_COUNTDOWN : TOP;
    setFrame("mc_back_top", kind);
    const auto mode = kind == RUNES ? ShopListItem::Mode::product : ShopListItem::Mode::remedy;
    rows_.show(itemsOf(kind), [mode](ShopListItem& row, const CashItemBasePtr& item) { row.setData(item, mode); });
    onTap("btn_close", &CashItemPopup::closePopup);

    // Connects a signal to its drawing method and also draws once now, so the popup does not wait
    // for the first change.
    const auto follow = [this](Signal<>& signal, void (CashItemPopup::*redraw)()) {
        listen(signal, redraw);
        (this->*redraw)();
    };
    if (kind == BUILD_SPEED_UPS) follow(GameData::player.build_remain, &CashItemPopup::showBuilding);
    if (kind == RESEARCH_SPEED_UPS) follow(GameData::player.research_remain, &CashItemPopup::showResearch);
    if (kind == RUNES) follow(GameData::player, &CashItemPopup::showRunes);
}

std::shared_ptr<ShopListItem> CashItemPopup::makeRow() {
    auto row = std::make_shared<ShopListItem>();
    // A shared pointer captured here would be stored in the row it owns and keep that row alive.
    // The model is read at tap time because the row is created before its data is set.
    row->onTap("btn_use", [this, pressed = row.get()] { use(pressed->model); });
    row->onTap("btn_buy", [this, pressed = row.get()] {
        pressed->onBuy();
        closePopup();
    });
    return row;
}

void CashItemPopup::showBuilding() {
    const Player& player = GameData::player;
    const BuildBasePtr building = GameData::getBuild(player.build_id);
    // With id 0 the text is empty and the clock gets 0. An id without a matching building also
    // empties the text but keeps the real count.
    showCountdown(player.build_id != 0 && building ? building->name + " 업그레이드 중" : "",
                  player.build_id != 0 ? player.build_remain.count : 0);
}

void CashItemPopup::showResearch() {
    const Player& player = GameData::player;
    const ResearchBasePtr research = GameData::getResearch(player.research_id);
    showCountdown(player.research_id != 0 && research ? research->name + " 연구 중" : "",
                  player.research_id != 0 ? player.research_remain.count : 0);
}

void CashItemPopup::showCountdown(const std::string& work, int seconds) {
    setText("text_detail", work);
    setText("text_remain", clockText(seconds));
}

void CashItemPopup::showRunes() {
    setText("text_cash", Numeric::commaInt(GameData::player.cash));
}

void CashItemPopup::use(const CashItemBasePtr& item) {
    // Ownership is tested first, so an item that is not sold can still be used while some are
    // left. The notice covers just research speed-ups of that use type with none owned.
    if (item->amount > 0) {
        PopupControl::open<CashItemUsePopup>(*item);
    } else if (item->category == CashItemLogic::RESEARCH_SPEED_UP && item->use_type == USE_TYPE_NOT_SOLD) {
        showMessage("판매하지 않는 아이템입니다.");
    } else {
        PopupControl::open<CashItemBuyAndUsePopup>(*item);
    }
    closePopup();
}

}  // namespace gorvane
