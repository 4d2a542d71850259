#pragma once

#include "game/display/Page.h"

namespace gorvane {

class Bitmap;

/// Offers the hero selected in `TempData` the two ways to the next grade: by cubes and luck, or for certain.
class HeroEvolvePage : public Page {
public:
    HeroEvolvePage();

    void pageIn() override;
    void onBackButton() override;

private:
    void playerUpdate();
    void requestPicture(int image);
    void evolve();
    void evolveFixed();

    Bitmap& picture_;
    /// The player's cubes of the hero's tier.
    int useCubeCnt = 0;
};

}  // namespace gorvane
