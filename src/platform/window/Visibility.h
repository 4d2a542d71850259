#pragma once

#include <optional>

#include <SDL.h>
#include <SDL_syswm.h>

namespace gorvane {

/// Whether other windows cover the window whole. An X server says so to each client that asks; SDL does not pass it
/// on. Under a compositing window manager the server always says that the window is in view.
namespace Visibility {

/// Asks the window system to tell the window when that changes, as messages of its own. False where it cannot.
bool watch(SDL_Window* window);
/// Of a window system's message: true when the window has become covered whole, false when it has come partly or
/// wholly into view, and nothing when the message says neither.
std::optional<bool> covered(const SDL_SysWMmsg& message);

}  // namespace Visibility

}  // namespace gorvane
