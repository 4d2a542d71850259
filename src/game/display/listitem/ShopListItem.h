#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// An item owned or on sale, or a rune product. The screen that holds it wires its buttons.
class ShopListItem : public Clip {
public:
    enum class Mode {
        owned = 1,
        product,
        for_runes,
        /// Owned or not, always with its use button.
        remedy,
    };

    /// The `trade_type` of the inventory's cube rows.
    static constexpr int CUBE_TRADE = 20;

    ShopListItem() : Clip("ShopListItem") {}

    void setData(const CashItemBasePtr& item, Mode mode = Mode::owned);

    void onBuy();
    void onUse();
    void onTrade();

    CashItemBasePtr model;

private:
    std::string amountText() const;

    Mode mode_ = Mode::owned;
};

}  // namespace gorvane
