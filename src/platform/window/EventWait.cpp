#include "platform/window/EventWait.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>

#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
// For `_XSend`, Xlib's write of what it holds, which its extensions use.
#include <X11/Xlibint.h>
#include <sys/epoll.h>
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

/// Raised by SIGINT and SIGTERM, on whichever thread takes them, with the counter that wakes the wait: lock-free
/// atomics are safe in a signal handler.
std::atomic<bool> ending_asked = false;
std::atomic<int> wake_on_ending = -1;

void askEnding(int /*unused*/) {
    ending_asked = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_on_ending, &one, sizeof one);
}

/// SDL makes a quit of SIGINT and SIGTERM where it set their handlers, but only once it reads the events, which the
/// wait leaves it to do only when the X server sent some. The wait takes those signals over while it lives.
class EndingSignals {
public:
    explicit EndingSignals(int woken) {
        wake_on_ending = woken;
        for (Taken& taken : taken_) {
            struct sigaction action {};
            sigaction(taken.number, nullptr, &taken.before);
            // Left alone where nobody asked for a quit: the signal ends the process as it would without SDL.
            const bool by_sdl = (taken.before.sa_flags & SA_SIGINFO) == 0 && taken.before.sa_handler != SIG_DFL &&
                                taken.before.sa_handler != SIG_IGN;
            if (!by_sdl) continue;
            action.sa_handler = &askEnding;
            // As SDL's: another thread's read goes on, while the wait's poll ends all the same.
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            taken.ours = sigaction(taken.number, &action, nullptr) == 0;
        }
    }

    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    ~EndingSignals() {
        for (const Taken& taken : taken_) {
            if (taken.ours) sigaction(taken.number, &taken.before, nullptr);
        }
        wake_on_ending = -1;
    }

    /// Hands over the quit that SDL would have made of the signals that came since the last wake.
    static void handOver() {
        if (!ending_asked.exchange(false)) return;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }

private:
    struct Taken {
        int number;
        struct sigaction before {};
        bool ours = false;
    };
    std::array<Taken, 2> taken_{{{SIGINT}, {SIGTERM}}};
};

/// Raised for each event that enters SDL's queue, on whichever thread it comes: until then a queue found empty stays
/// so, and is not asked again. SDL tells of an event just before it enters the queue, so one pushed from another
/// thread can slip by the look that lowers this; those of the game's other threads wake the wait, which then looks.
std::atomic<bool> pushed = true;

int notePushed(void* /*unused*/, SDL_Event* /*unused*/) {
    pushed.store(true, std::memory_order_relaxed);
    return 1;
}

/// A descriptor that the wait owns.
struct Owned {
    explicit Owned(int fd) : fd(fd) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { close(fd); }
    int fd;
};

/// Waits on the X server's connection and on a counter that other threads raise, and has SDL read what came once.
/// SDL's own wait reads the connection four times a wake, and is woken from another thread by a message that goes
/// round through the X server. Both are watched by a set made once, so that a wake in which nothing came looks at
/// neither, and one in which something came looks only at what did.
class XWait final : public EventWait {
public:
    /// Takes both descriptors.
    XWait(Display* display, int woken, int watching)
        : display_(display), woken_(woken), watching_(watching), signals_(woken) {
        SDL_AddEventWatch(&notePushed, nullptr);
    }

    XWait(const XWait&) = delete;
    XWait& operator=(const XWait&) = delete;
    ~XWait() override { SDL_DelEventWatch(&notePushed, nullptr); }

    /// A set watching the connection and the counter, or -1.
    static int watchBoth(Display* display, int woken) {
        const int watching = epoll_create1(EPOLL_CLOEXEC);
        if (watching < 0) return -1;
        epoll_event connection{.events = EPOLLIN, .data = {.u32 = FROM_SERVER}};
        epoll_event counter{.events = EPOLLIN, .data = {.u32 = FROM_COUNTER}};
        if (epoll_ctl(watching, EPOLL_CTL_ADD, ConnectionNumber(display), &connection) != 0 ||
            epoll_ctl(watching, EPOLL_CTL_ADD, woken, &counter) != 0) {
            close(watching);
            return -1;
        }
        return watching;
    }

    void wake() override {
        const std::uint64_t one = 1;
        // Only fails when the counter is already so high that the wait ends anyway.
        [[maybe_unused]] const auto written = write(woken_.fd, &one, sizeof one);
    }

    bool wait(SDL_Event& event, int ms) override {
        if (pushed.load(std::memory_order_relaxed) && next(event)) return true;
        send();
        bool for_sdl = true;
        // Xlib's queue, which only this thread reads and fills.
        if (QLength(display_) == 0) {
            std::array<epoll_event, 2> ready{};
            const int count = epoll_wait(watching_.fd, ready.data(), ready.size(), ms);
            // The time is up and nobody woke it: no event came, as whoever pushes one, or asks for the end, wakes it.
            if (count == 0) return false;
            bool from_server = count < 0;
            for (int i = 0; i < count; ++i) {
                if (ready.at(i).data.u32 == FROM_SERVER) {
                    from_server = true;
                } else {
                    std::uint64_t times = 0;
                    [[maybe_unused]] const auto read_back = read(woken_.fd, &times, sizeof times);
                }
            }
            // Only what the X server sent is for SDL to read: another thread's wake leaves it nothing.
            for_sdl = from_server;
        }
        if (for_sdl) {
            SDL_PumpEvents();
            read_when_drained_ = xcb_total_read(connection_);
        }
        EndingSignals::handOver();
        return next(event);
    }

    bool next(SDL_Event& event) override {
        pushed.store(false, std::memory_order_relaxed);
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) return false;
        // Others may follow it.
        pushed.store(true, std::memory_order_relaxed);
        return true;
    }

private:
    /// Sends what Xlib holds, and has Xlib take what XCB read from the connection meanwhile. `XFlush` reads the
    /// connection twice more after writing, in case XCB read events as it wrote, which it seldom does; they are then
    /// read for nothing in most wakes. XCB counts what it read: only when it read anything since Xlib last took all
    /// of it are the events taken, before the wait looks at Xlib's queue.
    void send() {
        // What it holds, which only this thread writes: most wakes it holds nothing.
        if (display_->bufptr != display_->buffer) {
            LockDisplay(display_);
            _XSend(display_, nullptr, 0);
            UnlockDisplay(display_);
        }
        if (xcb_total_read(connection_) == read_when_drained_) return;
        XEventsQueued(display_, QueuedAfterReading);
        read_when_drained_ = xcb_total_read(connection_);
    }

    static constexpr std::uint32_t FROM_SERVER = 0;
    static constexpr std::uint32_t FROM_COUNTER = 1;

    Display* display_;
    xcb_connection_t* connection_ = XGetXCBConnection(display_);
    /// What XCB had read from the connection when Xlib last took all of it: at first, nothing is known to be taken.
    std::uint64_t read_when_drained_ = ~std::uint64_t{0};
    /// Closed after the signals are given back, which raise it.
    Owned woken_;
    Owned watching_;
    EndingSignals signals_;
};

}  // namespace

std::unique_ptr<EventWait> EventWait::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        const int woken = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        const int watching = woken >= 0 ? XWait::watchBoth(display, woken) : -1;
        if (watching >= 0) return std::make_unique<XWait>(display, woken, watching);
        if (woken >= 0) close(woken);
    }
    return std::make_unique<SdlWait>();
}

}  // namespace gorvane
