#pragma once

namespace gorvane {

/// Keeps SDL's own input method client from ever starting in this process, for the window speaks to the input method
/// itself. SDL decides once, when its video first starts, from the environment, which this changes for that moment
/// alone: call it before the program starts any thread that might read the environment meanwhile. Later calls do
/// nothing.
void keepSdlInputMethodOut();

}  // namespace gorvane
