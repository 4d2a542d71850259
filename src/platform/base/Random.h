#pragma once

#include <cstdint>

namespace gorvane {

/// The game's dice, and the system's source for what must not be guessed.
class Random {
public:
    /// Makes the rest of the run repeatable.
    static void seed(std::uint32_t seed);

    /// Uniform in [0, 1).
    static double next();

    /// From the operating system, whatever the seed.
    static std::uint32_t secure();
};

}  // namespace gorvane
