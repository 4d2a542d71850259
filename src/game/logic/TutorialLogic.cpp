// SKELETON
#include "game/logic/TutorialLogic.h"

namespace gorvane {

void TutorialLogic::setMc(Container&) {}
void TutorialLogic::check(std::string_view, std::string_view, const Clip&) {}
std::optional<Point> TutorialLogic::pointerTip() {
    return {};
}

}  // namespace gorvane
