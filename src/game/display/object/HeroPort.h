#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class FilteredObject;

/// A hero's portrait with its stars, drawn around its origin.
class HeroPort : public Clip {
public:
    HeroPort();

    /// Sizes 0 to 4 are 94, 118, 162, 170 and 178 pixels wide; 5 keeps the present size (212 at first), and so does 6,
    /// without the stars' band. An image of 0 shows the empty slot. The second number plays no part.
    void setData(int image, int unused = 0, int size = 5, int stars = 1, bool show_stars = true);

    void setGrayscale();
    void setWhite();
    void resetFilter();

    /// Mirrors it left to right.
    void transVertical();
    void hideBg();

private:
    void applySize(int size);

    DisplayObject& port_ = child("port");
    FilteredObject& filter_;
    int image_ = 0;
};

}  // namespace gorvane
