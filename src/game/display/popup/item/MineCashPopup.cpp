// SKELETON
#include "game/display/popup/item/MineCashPopup.h"

namespace gorvane {

MineCashPopup::MineCashPopup(int /*mode*/) : Popup("CashItemPopup") {}

}  // namespace gorvane
