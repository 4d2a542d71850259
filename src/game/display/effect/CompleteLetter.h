#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// One leaping glyph of the completion banner.
class CompleteLetter : public Clip {
public:
    CompleteLetter();

    void setData(int glyph);
};

}  // namespace gorvane
