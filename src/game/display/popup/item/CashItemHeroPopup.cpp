// SKELETON
#include "game/display/popup/item/CashItemHeroPopup.h"

namespace gorvane {

CashItemHeroPopup::CashItemHeroPopup() : Popup("CashItemPopup"), price_(0) {}

}  // namespace gorvane
