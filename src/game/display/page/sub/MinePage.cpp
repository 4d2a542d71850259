// SKELETON
#include "game/display/page/sub/MinePage.h"

namespace gorvane {

const ClipClass<MinePage> MINE_PAGE("MinePage");

MinePage::MinePage() : Page("MinePage") {}
void MinePage::playMineEffect() {}
void MinePage::playGatherEffect() {}

}  // namespace gorvane
