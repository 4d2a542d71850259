#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/audio/Sound.h"

namespace gorvane {

/// Tells one playing of a sound from every other.
enum class Playback {};

/// The loudspeaker. Sounds are heard while an instance lives; without one they are only noted.
class Audio {
public:
    /// Without a sound device this says so, and the game plays on in silence.
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Playback play(const Sound& sound);
    static Playback loop(const Sound& sound);
    /// Harmless when the playback has ended.
    static void stop(Playback playback);
    /// Stops every loop and forgets what was played, as in a new process.
    static void reset();

    /// The class names of the sounds started lately, oldest first.
    static const std::deque<std::string>& played();
    /// The class names of the loops that have not been stopped.
    static std::vector<std::string> looping();
};

}  // namespace gorvane
