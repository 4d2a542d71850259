// SKELETON
#include "game/display/page/sub/ShopPage.h"

namespace gorvane {

const ClipClass<ShopPage> SHOP_PAGE("ShopPage");

ShopPage::ShopPage() : Page("ShopPage") {}
void ShopPage::showNewItemMark() {}

}  // namespace gorvane
