#pragma once

#include <cstdint>
#include <string>

namespace gorvane {

/// Where a recording lies in a sound library. Its samples are read when it is first heard.
struct Sound {
    /// Samples are 16-bit little-endian, left then right.
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::string class_name;
    std::string file;
    std::uint32_t offset = 0;
    std::uint32_t bytes = 0;
};

}  // namespace gorvane
