#pragma once

#include "game/common/display/RowList.h"
#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

class ShopListItem;

/// The items on offer against one kind of shortage.
class CashItemPopup : public Popup {
public:
    static constexpr int BUILD_SPEED_UPS = 1;
    static constexpr int RESEARCH_SPEED_UPS = 2;
    static constexpr int RUNES = 3;
    static constexpr int MINE_REFILLS = 4;
    static constexpr int AP_REFILLS = 5;
    static constexpr int BP_REFILLS = 6;

    /// True, after asking whether to buy more, when the player has fewer runes than that.
    static bool offerRunesIfShortOf(int price);

    explicit CashItemPopup(int kind);

private:
    std::shared_ptr<ShopListItem> makeRow();
    void showBuilding();
    void showResearch();
    void showCountdown(const std::string& work, int seconds);
    void showRunes();
    void use(const CashItemBasePtr& item);

    RowList<ShopListItem> rows_;
};

}  // namespace gorvane
