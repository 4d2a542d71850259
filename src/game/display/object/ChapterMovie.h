#pragma once

#include <vector>

#include "platform/base/Callback.h"

namespace gorvane {

class Clip;

/// Plays a clip once, and shows it only meanwhile. A tap on it skips to its next chapter.
class ChapterMovie : public Lifetime {
public:
    /// `chapters` are the frames at which they begin, in order.
    ChapterMovie(Clip& movie, std::vector<int> chapters, Callback<> ended = {});

    /// Does nothing while it is playing.
    void play();

private:
    void onMovieClick();
    void onFrame();

    Clip& movie_;
    std::vector<int> chapters_;
    Callback<> ended_;
};

}  // namespace gorvane
