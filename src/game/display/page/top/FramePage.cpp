// SKELETON
#include "game/display/page/top/FramePage.h"

namespace gorvane {

const ClipClass<FramePage> FRAME_PAGE("FramePage");

FramePage::FramePage() : Page("FramePage") {}
void FramePage::check(std::string_view, std::string_view) {}
void FramePage::up() {}
void FramePage::down() {}

}  // namespace gorvane
