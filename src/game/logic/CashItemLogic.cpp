// SKELETON
#include "game/logic/CashItemLogic.h"

namespace gorvane {

std::shared_ptr<CashItemBase> CashItemLogic::getCashItem(int) {
    return {};
}
std::shared_ptr<CashItemBase> CashItemLogic::updateCashItem(const Xml&) {
    return {};
}

}  // namespace gorvane
