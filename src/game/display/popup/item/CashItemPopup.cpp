// SKELETON
#include "game/display/popup/item/CashItemPopup.h"

namespace gorvane {

CashItemPopup::CashItemPopup(int) : Popup("CashItemPopup") {}

}  // namespace gorvane
