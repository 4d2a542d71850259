// SKELETON
#include "game/display/toast/RewardToast.h"

namespace gorvane {

RewardToast::RewardToast() : Toast("RewardToast") {}
void RewardToast::setData(int, const RewardEntry&, int) {}
void RewardToast::setData(int, const CashItemBase&, int) {}

}  // namespace gorvane
