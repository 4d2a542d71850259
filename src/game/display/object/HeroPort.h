#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class FilteredObject;
class Hero;

/// A hero's portrait with its stars, drawn around its origin.
class HeroPort : public Clip {
public:
    /// `TINY` to `LARGEST` are 94, 118, 162, 170 and 178 pixels wide. `UNCHANGED` and `WITHOUT_BAND` keep the present
    /// size, which is 212 at first, and `WITHOUT_BAND` hides the grade band.
    enum Size { TINY, SMALL, MEDIUM, LARGE, LARGEST, UNCHANGED, WITHOUT_BAND };
    /// The image that stands for somebody without a hero.
    static constexpr int NO_PORTRAIT = 5;

    HeroPort();

    /// An image of 0 shows the empty slot. The second number plays no part.
    void setData(int image, int unused = 0, int size = UNCHANGED, int stars = 1, bool show_stars = true);
    void setHero(const Hero& hero, Size size);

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
