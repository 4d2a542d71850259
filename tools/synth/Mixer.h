#pragma once

#include <string>

#include "synth/Score.h"

namespace synth {

/// Plays a score in a small hall and gives it as a sound library's samples: at its level, and never clipped.
std::string mix(const Score& score);

}  // namespace synth
