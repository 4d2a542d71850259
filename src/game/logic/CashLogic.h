#pragma once

namespace gorvane {

/// The requests that spend runes or owned items, and the gates that offer a refill when points run short.
class CashLogic {
public:
    static void shop(int item_id);
    static void cashUse(int item_id);
    static void cashBuyAndUse(int item_id);
    static void tGoldMax();
    static void tManaMax();
    static void doChocolateChk();

    /// True when the points fall short: the refills are then on offer, and the caller gives up its action.
    static bool check_ap_popup(int need);
    static bool check_bp_popup(int need);
};

}  // namespace gorvane
