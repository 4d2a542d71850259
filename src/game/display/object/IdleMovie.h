#pragma once

#include <vector>

#include "platform/clips/Clip.h"

namespace gorvane {

/// Plays the animations of one building for a short while, once or again and again at long intervals.
class IdleMovie : public Lifetime {
public:
    enum class Repeat { never, atRandom };

    IdleMovie(std::vector<Clip*> clips, Repeat repeat) : clips_(std::move(clips)), repeat_(repeat) {}

    /// Begins the while anew if it is playing already.
    void play();

private:
    void rest();

    std::vector<Clip*> clips_;
    Repeat repeat_;
    Scheduled next_step_;
};

}  // namespace gorvane
