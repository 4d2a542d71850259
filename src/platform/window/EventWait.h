#pragma once

#include <memory>

#include <SDL.h>

namespace gorvane {

/// The window's events, and the wait for them: until the window system has one, another thread wakes the loop, or the
/// time is up.
class EventWait {
public:
    /// Waits on the X server's connection itself where the window has one, else as SDL does.
    static std::unique_ptr<EventWait> of(SDL_Window* window);

    virtual ~EventWait() = default;

    /// Ends the wait, from any thread.
    virtual void wake() = 0;
    /// Gives the next event, waiting for it at most that long (or without end, for -1). False when none came.
    virtual bool wait(SDL_Event& event, int ms) = 0;
    /// Gives the next event that has come, without waiting.
    virtual bool next(SDL_Event& event) = 0;
};

}  // namespace gorvane
