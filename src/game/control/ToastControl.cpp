/*
 * Plays queued toasts one after another: `playNext` shows the front one and schedules itself for
 * when that toast has faded. `in_play` keeps a second chain from starting while one runs.
 */
#include "game/control/ToastControl.h"

#include <utility>

#include "platform/base/Renew.h"
#include "platform/tween/Tween.h"

namespace gorvane {
namespace {

constexpr Point START{360, 640};
constexpr double DROP = 160;
constexpr int GROW_FRAMES = 12;
// Counted from the toast's start, not from the end of its growth, so each toast takes 24 + 4 = 28
// frames.
constexpr int FADE_AT = 24;
constexpr int FADE_FRAMES = 4;

}  // namespace

void ToastControl::init(Container& layer) {
    mc = &layer;
    layer.touchable = false;
}

void ToastControl::addToast(ToastPtr toast, Callback<> done) {
    addToastList({std::move(toast)}, std::move(done));
}

// With an empty list and nothing in play, `done` runs at once; during play it also waits for
// toasts queued later.
void ToastControl::addToastList(const std::vector<ToastPtr>& toasts, Callback<> done) {
    if (done) completions.push_back(std::move(done));
    toast_queue.insert(toast_queue.end(), toasts.begin(), toasts.end());
    if (!in_play) playNext();
}

void ToastControl::playNext() {
    in_play = !toast_queue.empty();
    if (!in_play) {
        // Taken off the list first: a callback may queue an empty list, which comes straight back here.
        for (const Callback<>& done : std::exchange(completions, {})) done();
        return;
    }

    const ToastPtr toast = toast_queue.front();
    toast_queue.pop_front();
    // A toast 100 high lands at y = 640 - 50 + 160 = 750.
    toast->moveTo(START.x, START.y - toast->height() / 2 + DROP);
    mc->addChild(toast);
    Tween::from(*toast, GROW_FRAMES).scaleY(0);
    Tween::to(*toast, FADE_FRAMES).alpha(0).delay(FADE_AT);
    Loop::afterFrames(FADE_AT + FADE_FRAMES, [toast] {
        toast->removeFromParent();
        playNext();
    });
}

void ToastControl::reset() {
    renew(mc, toast_queue, completions, in_play);
}

}  // namespace gorvane
