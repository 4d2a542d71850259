#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <SDL.h>

namespace gorvane {

/// The window's pixels in memory, and the showing of some of them on the screen.
class Framebuffer {
public:
    /// Shared with the X server where it can be, else SDL's window surface.
    static std::unique_ptr<Framebuffer> of(SDL_Window* window);

    virtual ~Framebuffer() = default;

    /// The pixels at the window's present size; nothing while there are none to draw on.
    virtual SDL_Surface* surface() = 0;
    /// Whether the screen is shown straight from the surface's pixels, so that a picture drawn there needs no copy.
    virtual bool shownFromSurface() const = 0;
    /// Changes whenever the surface is made anew, black all over: what was drawn on the one before is not on it.
    virtual std::uint64_t surfacesMade() const = 0;
    /// Sends these rectangles of the surface to the screen, at the latest when the window next waits for events.
    virtual void show(std::span<const SDL_Rect> rects) = 0;
};

}  // namespace gorvane
