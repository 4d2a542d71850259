/*
 * Plays a movie from its first frame, lets a tap skip ahead by chapter, and hides it at the last
 * frame.
 */
#include "game/display/object/ChapterMovie.h"

#include <algorithm>

#include "platform/clips/Clip.h"

namespace gorvane {

ChapterMovie::ChapterMovie(Clip& movie, std::vector<int> chapters, Callback<> ended)
    : movie_(movie), chapters_(std::move(chapters)), ended_(std::move(ended)) {
    movie_.visible = false;
    movie_.tapped.register_({this, &ChapterMovie::onMovieClick});
    movie_.frame_entered.register_({this, &ChapterMovie::onFrame});
}

void ChapterMovie::play() {
    if (movie_.visible) return;
    movie_.visible = true;
    movie_.gotoAndPlay(1);
}

void ChapterMovie::onMovieClick() {
    // Needs chapters_ in ascending order. With 1, 40 and 90, a tap on frame 40 jumps to 90; from
    // 90 on it does nothing.
    const auto next = std::ranges::upper_bound(chapters_, movie_.currentFrame());
    if (next != chapters_.end()) movie_.gotoAndPlay(*next);
}

void ChapterMovie::onFrame() {
    if (movie_.currentFrame() < movie_.totalFrames()) return;
    movie_.stop();
    // Hidden before ended_ runs, so a callback that calls play again gets past its visible check.
    movie_.visible = false;
    ended_();
}

}  // namespace gorvane
