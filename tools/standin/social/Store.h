#pragma once

#include <set>
#include <string>

#include "standin/core/State.h"

namespace standin {

/// What has been bought for money, and the seasonal gifts that come with it.
struct Store {
    static constexpr const char* KEY = "store";

    /// The last login was the Korean edition's, whose prices differ.
    bool korean = false;
    /// Purchase tokens already credited.
    std::set<std::string> redeemed;
    int pending_chocolate = 0;
    /// The last day that brought the login gift.
    int gift_day = 0;

    STANDIN_SAVED(Store, korean, redeemed, pending_chocolate, gift_day)
};

/// A shop item's price in runes.
inline int itemCost(int item_id) {
    return World::get("item", item_id).integer("cost");
}

}  // namespace standin
