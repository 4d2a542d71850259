#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The caption that says a construction or a research is finished, its letters leaping one after another.
class CompleteEffect : public Clip {
public:
    CompleteEffect();

    void playerLetter();
};

}  // namespace gorvane
