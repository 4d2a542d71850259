#pragma once

namespace gorvane {

/// How the interface tells taps, long presses and drags apart.
class ConstValue {
public:
    /// Milliseconds that a touch must rest on a grid row to be a long press.
    static constexpr int DELAY_CLICK_DELAY = 300;
    /// Pixels, both directions added, that turn a touch on a grid into a drag.
    static constexpr int DELAY_CLICK_MOVE_LIST = 8;
    /// Pixels within which a drag moves nothing yet.
    static constexpr int SCROLL_MOVE_LIMIT = 8;
};

}  // namespace gorvane
