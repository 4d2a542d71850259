// SKELETON
#include "game/display/toast/BuildToast.h"

namespace gorvane {

BuildToast::BuildToast() : Toast("BuildToast") {}
void BuildToast::setData(int, const BuildBase&) {}
void BuildToast::setData(int, const ResearchBase&) {}
void BuildToast::setData(int, const Hero&) {}

}  // namespace gorvane
