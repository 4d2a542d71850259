#pragma once

#include <string>
#include <vector>

#include "platform/audio/Sound.h"
#include "synth/Score.h"

namespace synth {

constexpr double RATE = gorvane::Sound::SAMPLE_RATE;

using Samples = std::vector<float>;

/// One note on the named instrument, until it has died away. The same note always gives the same samples.
Samples playNote(const std::string& instrument, const Note& note);

}  // namespace synth
