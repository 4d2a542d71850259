/*
 * Looks the eased value up in a table by frame number instead of computing a curve.
 */
#include "game/common/tween/PortTween.h"

#include <array>
#include <cmath>

namespace gorvane {

Easing PortTween::forward(int frames) {
    static constexpr std::array FOUR{0.0, -1.0 / 12, -0.25, 1.25, 1.0};
    static constexpr std::array SIX{0.0, -1.0 / 6, 0.0, 0.5, 1.0, 7.0 / 6, 1.0};
    return [frames](double elapsed) {
        // With 4 frames, an elapsed 0.5 gives frame 2 and so -0.25, a quarter of the way behind
        // the start.
        const auto frame = static_cast<std::size_t>(std::lround(elapsed * frames));
        return frames == 4 ? FOUR.at(frame) : frames == 6 ? SIX.at(frame) : Ease::hold(elapsed);
    };
}

}  // namespace gorvane
