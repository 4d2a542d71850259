// SKELETON
#include "game/display/page/bg/TownPage.h"

namespace gorvane {

const ClipClass<TownPage> TOWN_PAGE("TownPage");

TownPage::TownPage() : Page("TownPage") {}
void TownPage::playBuildMovie() {}
void TownPage::playResearchMovie() {}

}  // namespace gorvane
