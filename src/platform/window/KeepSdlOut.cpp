#include "platform/window/KeepSdlOut.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <X11/Xlib.h>

namespace gorvane {

void keepSdlInputMethodOut() {
    static bool kept = false;
    if (std::exchange(kept, true) || std::getenv("DISPLAY") == nullptr) return;
    // An X server that loses its last client starts afresh, refusing clients meanwhile: this connection outlives
    // SDL's first start, for the window's own that follows it.
    static Display* const held = XOpenDisplay(nullptr);
    if (held == nullptr) return;
    // SDL 2.26 starts its client on X11 only when it finds ibus or is asked for fcitx, and looks once a process.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const auto& [name, value] :
         {std::pair{"SDL_IM_MODULE", "none"}, std::pair{"IBUS_ADDRESS", "/dev/null/none"}}) {
        const char* before = std::getenv(name);
        saved.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }
    if (SDL_VideoInit("x11") == 0) SDL_VideoQuit();
    // Others that this process starts, such as the browser, find the desktop's own input method.
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
}

}  // namespace gorvane
