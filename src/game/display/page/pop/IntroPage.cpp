// SKELETON
#include "game/display/page/pop/IntroPage.h"

namespace gorvane {

const ClipClass<IntroPage> INTRO_PAGE("IntroPage");

IntroPage::IntroPage() : Page("IntroPage") {}
void IntroPage::showInput() {}
void IntroPage::openGodSelect() {}

}  // namespace gorvane
