#include "platform/window/EventWait.h"

#include <array>
#include <cstdint>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace gorvane {
namespace {

/// SDL's own wait. Another thread wakes it with an event of a type of its own, which nobody else is given.
class SdlWait final : public EventWait {
public:
    void wake() override {
        SDL_Event woken{.type = woken_};
        SDL_PushEvent(&woken);
    }

    bool wait(SDL_Event& event, int ms) override {
        if (SDL_WaitEventTimeout(&event, ms) == 0) return false;
        return event.type != woken_ || next(event);
    }

    bool next(SDL_Event& event) override {
        while (SDL_PollEvent(&event) != 0) {
            if (event.type != woken_) return true;
        }
        return false;
    }

private:
    std::uint32_t woken_ = SDL_RegisterEvents(1);
};

/// Waits on the X server's connection and on a counter that other threads raise, and has SDL read what came once.
/// SDL's own wait reads the connection four times a wake, and is woken from another thread by a message that goes
/// round through the X server.
class XWait final : public EventWait {
public:
    XWait(Display* display, int woken) : display_(display), woken_(woken) {}

    XWait(const XWait&) = delete;
    XWait& operator=(const XWait&) = delete;

    ~XWait() override { close(woken_); }

    void wake() override {
        const std::uint64_t one = 1;
        // Only fails when the counter is already so high that the wait ends anyway.
        [[maybe_unused]] const auto written = write(woken_, &one, sizeof one);
    }

    bool wait(SDL_Event& event, int ms) override {
        if (next(event)) return true;
        // What Xlib has already read from the connection, in answer to a request, waits there.
        XFlush(display_);
        if (XEventsQueued(display_, QueuedAlready) == 0) {
            std::array<pollfd, 2> watched{{{ConnectionNumber(display_), POLLIN, 0}, {woken_, POLLIN, 0}}};
            // A signal ends it too: SDL then hands over the quit that it made of it.
            poll(watched.data(), watched.size(), ms);
            if ((watched[1].revents & POLLIN) != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read_back = read(woken_, &count, sizeof count);
            }
        }
        SDL_PumpEvents();
        return next(event);
    }

    bool next(SDL_Event& event) override {
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }

private:
    Display* display_;
    int woken_;
};

}  // namespace

std::unique_ptr<EventWait> EventWait::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        const int woken = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (woken >= 0) return std::make_unique<XWait>(info.info.x11.display, woken);
    }
    return std::make_unique<SdlWait>();
}

}  // namespace gorvane
