/*
 * Adds visibility changes to the X11 events that this client selects on an SDL window, and reads
 * them back from SDL's window system messages.
 */
#include "platform/window/Visibility.h"

#include <X11/Xlib.h>

namespace gorvane::Visibility {

bool watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    // A client's selection replaces the one it made before, so SDL's own is kept.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
    XSelectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    // Xlib buffers requests; the flush sends the selection now.
    XFlush(info.info.x11.display);
    return true;
}

std::optional<bool> covered(const SDL_SysWMmsg& message) {
    // The subsystem is tested first, as `msg` is a union whose `x11` part is valid only for X11.
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != VisibilityNotify) return std::nullopt;
    return message.msg.x11.event.xvisibility.state == VisibilityFullyObscured;
}

}  // namespace gorvane::Visibility
