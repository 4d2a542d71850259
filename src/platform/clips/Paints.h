#pragma once

#include "platform/clips/Element.h"
#include "platform/display/Color.h"

namespace gorvane {

/// "#rrggbb" or a theme colour; then "+20" to lighten or "-20" to darken it by that percentage; then "/0.5" for alpha.
Color parseColor(std::string_view text, const Definitions& definitions);

/// "" or "none"; one colour; or a gradient's colours from top to bottom, unless "across" or "radial" comes first.
/// "@0.3" after a colour places its stop.
Paint parsePaint(std::string_view text, const Definitions& definitions);

}  // namespace gorvane
