// SKELETON
#include "game/logic/MarketLogic.h"

namespace gorvane {

void MarketLogic::init() {}
void MarketLogic::purchase(const std::shared_ptr<CashItemBase>&) {}
void MarketLogic::callCancelPopup() {}
void MarketLogic::callErrorPopup(const std::string&, const std::string&) {}
void MarketLogic::naverLogin(const std::string&, Callback<bool>) {}

}  // namespace gorvane
