#pragma once

#include <functional>

#include "platform/clips/Element.h"
#include "platform/display/DisplayObject.h"

namespace gorvane {

/// What makes the display object of a childless element: a shape, figure, text, gauge or nested clip.
std::function<DisplayPtr()> compileLeaf(Element& element, const Definitions& definitions);

}  // namespace gorvane
