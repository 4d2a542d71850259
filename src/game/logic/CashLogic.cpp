// SKELETON
#include "game/logic/CashLogic.h"

namespace gorvane {

void CashLogic::shop(int) {}
void CashLogic::cashUse(int) {}
void CashLogic::cashBuyAndUse(int) {}
void CashLogic::tGoldMax() {}
void CashLogic::tManaMax() {}
void CashLogic::doChocolateChk() {}
bool CashLogic::check_ap_popup(int) {
    return {};
}
bool CashLogic::check_bp_popup(int) {
    return {};
}

}  // namespace gorvane
