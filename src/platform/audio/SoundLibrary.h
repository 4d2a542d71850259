#pragma once

#include <string>

#include "platform/audio/Sound.h"

namespace gorvane {

/// Recordings by class name. A library file is the line `SIGNATURE`, then for each sound the line "CLASS BYTES" and
/// that many bytes of samples.
class SoundLibrary {
public:
    static constexpr const char* SIGNATURE = "gorvane sounds 1";

    /// False, and nothing is added, when the file is missing or damaged.
    static bool load(const std::string& path);

    /// Null when no loaded library has that class. The sound lives for the run.
    static const Sound* find(const std::string& class_name);

    /// Empty when the file can no longer be read.
    static std::string samplesOf(const Sound& sound);
};

}  // namespace gorvane
