#pragma once

#include <deque>
#include <vector>

#include "game/display/toast/Toast.h"

namespace gorvane {

/// Shows toasts one at a time, in the order queued. Completion callbacks run when the queue has run dry.
class ToastControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(Container& layer);

    static void addToast(ToastPtr toast, Callback<> done = {});
    static void addToastList(const std::vector<ToastPtr>& toasts, Callback<> done = {});

private:
    static void playNext();

    static inline Container* mc = nullptr;
    static inline std::deque<ToastPtr> toast_queue;
    static inline std::vector<Callback<>> completions;
    static inline bool in_play = false;
};

}  // namespace gorvane
