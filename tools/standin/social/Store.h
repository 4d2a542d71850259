#pragma once

#include <set>

#include "standin/core/State.h"

namespace standin {

/// What has been bought for money, and the seasonal gifts that come with it.
struct Store {
    static constexpr const char* KEY = "store";

    bool korean = false;             ///< the last login was the Korean edition's, whose prices differ
    std::set<std::string> redeemed;  ///< purchase tokens already credited
    int pending_chocolate = 0;
    int gift_day = 0;  ///< the last day that brought the login gift

    STANDIN_SAVED(Store, korean, redeemed, pending_chocolate, gift_day)
};

/// A shop item's price in runes.
inline int itemCost(int item_id) {
    return World::get("item", item_id).integer("cost");
}

}  // namespace standin
