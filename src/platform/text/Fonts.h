#pragma once

#include <pango/pangocairo.h>

namespace gorvane {

/// The calling thread's text context, with the game's own fonts and metrics that do not depend on the scale. Internal
/// to the platform layer.
PangoContext* textContext();

}  // namespace gorvane
