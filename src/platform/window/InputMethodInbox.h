#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/InputMethodAction.h"

namespace gorvane {

/// What the input method says, handed from the connection's own thread, which reads its signals and its answers to
/// keys, to the loop, which acts on them in the order of arrival. Keys are sent without waiting for their answers; a
/// key that the input method does not take acts as typed where its answer arrives. Once the input method is given up
/// on or closed, nothing more is taken in and nothing more wakes the loop, whatever the connection's thread still
/// hands in.
class InputMethodInbox {
public:
    using Clock = std::chrono::steady_clock;

    /// `wake` tells the loop that something arrived. It runs on the connection's thread, under the inbox's lock, so
    /// that none runs once `close` has returned.
    explicit InputMethodInbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    // On the connection's thread:

    void post(InputMethodAction action);
    /// A key's answer, by the serial of the message that sent it. False if no key awaits it.
    bool answer(std::uint32_t serial, bool taken);

    // The rest on the loop's:

    /// Sends a key, as `send` does, which gives the serial of its message, and awaits its answer. It is sent under
    /// the lock, so that the answer cannot arrive before the key is known to await it.
    std::uint32_t expect(const std::function<std::uint32_t()>& send, const InputMethodAction& key,
                         Clock::time_point now);
    /// Waits until the key is answered or the time is up; true if it was answered.
    bool await(std::uint32_t serial, Clock::time_point until);
    /// When the key that has awaited its answer longest was sent, if any awaits one.
    std::optional<Clock::time_point> awaitedSince();
    bool awaiting() { return awaitedSince().has_value(); }

    /// What arrived, in order, as the field is to take it.
    struct Arrived {
        std::vector<InputMethodAction> actions;
        /// The answer to the key with the serial asked for, if it came: whether it was taken. That key does not act
        /// as typed here, for its own events stand when it was not taken.
        std::optional<bool> taken;
    };
    Arrived take(std::uint32_t own = 0);
    /// The field has committed or thrown away what is composing: should the input method commit it still before the
    /// next key's answer, that commit is dropped.
    void reset();
    /// Takes nothing more in. Gives what arrived; then commits what is composing as the field shows it, so that the
    /// keys that follow reach a field that composes nothing; then the keys that await an answer, as typed.
    std::vector<InputMethodAction> giveUp();
    /// Takes nothing more in.
    void close();
    /// Tells the loop to look, as something that arrived does.
    void nudge();

    bool givenUp() const { return given_up_; }
    bool composing() const { return !preedit_.empty(); }

private:
    /// A signal's action, or a key's answer.
    struct Arrival {
        InputMethodAction action;
        std::uint32_t answered = 0;
        bool taken = false;
    };
    struct Awaited {
        std::uint32_t serial;
        InputMethodAction key;
        Clock::time_point sent;
    };

    std::mutex mutex_;
    std::condition_variable answered_;
    // Under the lock:
    std::deque<Arrival> arrived_;
    std::deque<Awaited> awaited_;
    bool open_ = true;
    std::function<void()> wake_;

    // The loop's alone. What the field shows as unfinished, as last handed over; a composition that was reset.
    std::string preedit_;
    std::string dropped_;
    bool given_up_ = false;
};

}  // namespace gorvane
