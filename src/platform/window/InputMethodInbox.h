#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/window/InputMethodAction.h"

namespace gorvane {

/// What the input method asks for, handed from the connection's own thread, which reads its signals, to the loop,
/// which acts on them in the order of arrival. Once the input method is given up on or closed, nothing more is taken
/// in and nothing more wakes the loop, whatever the connection's thread still hands in.
class InputMethodInbox {
public:
    /// `wake` tells the loop that something arrived between keys. It runs on the connection's thread, under the
    /// inbox's lock, so that none runs once `close` has returned.
    explicit InputMethodInbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    /// On the connection's thread.
    void post(InputMethodAction action);

    // The rest on the loop's.

    /// What arrived since it was last asked, in order.
    std::vector<InputMethodAction> take();
    /// What arrived up to a key's answer. A commit after it is no longer one of a composition that was reset.
    std::vector<InputMethodAction> takeAnswered();
    /// The field has committed or thrown away what is composing: should the input method commit it still before the
    /// next key's answer, that commit is dropped.
    void reset();
    /// Takes nothing more in. Gives what arrived, then commits what is composing as the field shows it, so that the
    /// keys that follow reach a field that composes nothing.
    std::vector<InputMethodAction> giveUp();
    /// Takes nothing more in.
    void close();

    bool givenUp() const { return given_up_; }
    bool composing() const { return !preedit_.empty(); }

private:
    std::vector<InputMethodAction> sift(std::deque<InputMethodAction> arrived);

    std::mutex mutex_;
    // Under the lock:
    std::deque<InputMethodAction> arrived_;
    bool open_ = true;
    std::function<void()> wake_;

    // The loop's alone. What the field shows as unfinished, as last handed over; a composition that was reset.
    std::string preedit_;
    std::string dropped_;
    bool given_up_ = false;
};

}  // namespace gorvane
