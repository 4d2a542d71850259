#pragma once

#include "platform/clips/Clip.h"
#include "quernkit/display/FilteredObject.h"

namespace gorvane {

/// A troop's portrait, 160 pixels square around its origin.
class UnitPort : public Clip {
public:
    UnitPort();

    void setData(int image, int flip = 0);
    void setGrayscale();
    void reset() { gray_.reset(); }
    void hideBg() { hide("mc_bg"); }
    void hitEffect();

private:
    FilteredObject& gray_;
};

}  // namespace gorvane
