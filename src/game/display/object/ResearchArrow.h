#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// A link of the research tree, of type 1 to 3: straight down, to the left or to the right.
class ResearchArrow : public Clip {
public:
    explicit ResearchArrow(int type) : Clip("ResearchArrow"), type_(type) { setState(1); }

    void setState(int state) { gotoAndStop((state - 1) * TYPES + type_); }

private:
    static constexpr int TYPES = 3;

    int type_;
};

}  // namespace gorvane
