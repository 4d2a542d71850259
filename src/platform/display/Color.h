#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace gorvane {

/// Channels run from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
    }

    bool operator==(const Color&) const = default;
};

/// Nothing, one colour, or a gradient over the bounds of what it fills.
struct Paint {
    enum class Direction { down, across, radial };
    struct Stop {
        double at;
        Color color;
    };

    Paint() = default;
    Paint(Color color) : stops{{0, color}} {}

    std::vector<Stop> stops;
    Direction direction = Direction::down;
};

/// Rows for red, green, blue and alpha; each has the weights of R, G, B and A, then an offset. Channels run to 255.
using ColorMatrix = std::array<double, 20>;

}  // namespace gorvane
