#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The player's battle points with the clock to the next one. It keeps itself up to date.
class BpBox : public Clip {
public:
    BpBox();

private:
    void bpUpdate();
};

}  // namespace gorvane
