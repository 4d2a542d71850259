/*
 * Alternates between playing a set of clips and resting, each step scheduling the next through
 * next_step_.
 */
#include "game/display/object/IdleMovie.h"

#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

constexpr int PLAY_FRAMES = 300;
constexpr int SHORTEST_REST = 24000;
constexpr int LONGEST_REST = 43200;

}  // namespace

void IdleMovie::play() {
    for (Clip* clip : clips_) clip->play();
    // A rest still pending from an earlier call would cut the new run short.
    next_step_.cancel();
    next_step_ = Loop::afterFrames(PLAY_FRAMES, {this, &IdleMovie::rest});
}

void IdleMovie::rest() {
    for (Clip* clip : clips_) clip->stop();
    if (repeat_ == Repeat::never) return;
    next_step_ = Loop::afterFrames(Numeric::random(SHORTEST_REST, LONGEST_REST), {this, &IdleMovie::play});
}

}  // namespace gorvane
