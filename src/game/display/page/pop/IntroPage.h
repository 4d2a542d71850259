#pragma once

#include "game/display/Page.h"
#include "game/display/object/ChapterMovie.h"

namespace gorvane {

/// The opening movie, and beneath it the entry of a new player's name.
class IntroPage : public Page {
public:
    IntroPage();

    void pageIn() override;
    void openGodSelect();

private:
    void onInput();

    ChapterMovie movie_{clip("movie"), {85, 164, 242}};
};

}  // namespace gorvane
