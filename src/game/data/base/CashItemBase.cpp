/*
 * Fills a shop item from a store product row, whose names differ: seq becomes id, money becomes
 * cost and cash becomes amount.
 */
#include "game/data/base/CashItemBase.h"

namespace gorvane {

void CashItemBase::setDataForIap(const Xml& iap) {
    id = iap.integer("seq");
    name = iap.text("name");
    desc = iap.text("desc");
    image = "14";
    cost = iap.integer("money");
    amount = iap.integer("cash");
    code = iap.text("code");
    chocolate = iap.integer("chocolate");
}

}  // namespace gorvane
