/*
 * Changes pages by unloading this one before loading the next.
 */
#include "game/display/Page.h"

#include "game/control/PageControl.h"

namespace gorvane {

void Page::leaveFor(std::string_view next_key) {
    PageControl::unload(*this);
    PageControl::load(next_key);
}

}  // namespace gorvane
