#pragma once

#include <string>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// An item of the shop with the amount owned, or a rune product of the store.
class CashItemBase : public Bean {
public:
    void setDataForIap(const Xml& iap);

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name);
    std::string desc = declareNode("desc", &desc);
    std::string image = declareNode("image", &image);
    /// In runes; for a store product, in the smallest unit of the store's currency.
    int cost = declareNode("cost", &cost);
    std::string type = declareNode("type", &type);
    int value = declareNode("value", &value);
    int on_shop = declareNode("on_shop", &on_shop);
    int category = declareNode("category", &category);
    int shop_type = declareNode("shop_type", &shop_type);
    int use_type = declareNode("use_type", &use_type);

    /// How many the player owns; for a store product, the runes it grants.
    int amount = 0;

    // Store products only.
    std::string code;
    int chocolate = 0;

    // The shop's cube trade rows only.
    int cube_grade = 0;
    int trade_type = 0;
};

}  // namespace gorvane
