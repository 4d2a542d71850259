#pragma once

#include <cstdint>
#include <memory>

#include <sys/types.h>

#include "platform/display/Geometry.h"

namespace gorvane {

/// The window of a game that runs in another process, on the X display that `DISPLAY` names, handled as a player
/// would: tapped with the mouse, looked at, put away and brought back.
class ForeignWindow {
public:
    /// Throws when there is no X display, or when the process shows no window within that many seconds.
    ForeignWindow(pid_t pid, double patience_seconds);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    /// At a point of the stage, which the game centres in its window at the largest scale that fits.
    void tap(Point on_stage);
    struct Colour {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };
    /// What the window shows at a point of the stage.
    Colour colourAt(Point on_stage);
    void setShown(bool shown);

private:
    struct Link;
    std::unique_ptr<Link> link_;
};

}  // namespace gorvane
