/*
 * Ties the class GodIcon to the clip of that name.
 */
#include "game/display/object/GodIcon.h"

#include "platform/display/ClipLibrary.h"

namespace gorvane {

const ClipClass<GodIcon> GOD_ICON("GodIcon");

}  // namespace gorvane
