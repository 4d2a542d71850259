/*
 * Keeps two queues under one mutex: keys sent and still unanswered, and arrivals waiting for the
 * loop. An answer moves its key from the first to the end of the second, so that it keeps its
 * place among the signals. `take` empties the second queue and sorts it with the help of the
 * preedit and the dropped text, which are used without the lock because they belong to the loop's
 * thread alone.
 */
#include "platform/window/InputMethodInbox.h"

#include <algorithm>
#include <utility>

namespace gorvane {

void InputMethodInbox::post(InputMethodAction action) {
    const std::scoped_lock lock(mutex_);
    if (!open_) return;
    arrived_.push_back({.action = std::move(action)});
    wake_();
}

bool InputMethodInbox::answer(std::uint32_t serial, bool taken) {
    const std::scoped_lock lock(mutex_);
    const auto key = std::ranges::find(awaited_, serial, &Awaited::serial);
    if (!open_ || key == awaited_.end()) return false;
    arrived_.push_back({.action = key->key, .answered = serial, .taken = taken});
    awaited_.erase(key);
    answered_.notify_all();
    wake_();
    return true;
}

std::uint32_t InputMethodInbox::expect(const std::function<std::uint32_t()>& send, const InputMethodAction& key,
                                       Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    const std::uint32_t serial = send();
    // Serial 0 is not recorded, since an arrival whose `answered` is 0 counts as a signal's
    // action, not as an answer.
    if (serial != 0) awaited_.push_back({serial, key, now});
    return serial;
}

bool InputMethodInbox::await(std::uint32_t serial, Clock::time_point until) {
    std::unique_lock lock(mutex_);
    // A serial that nothing awaits, 0 included, passes this test at once and gives true.
    return answered_.wait_until(
        lock, until, [&] { return std::ranges::find(awaited_, serial, &Awaited::serial) == awaited_.end(); });
}

std::optional<InputMethodInbox::Clock::time_point> InputMethodInbox::awaitedSince() {
    const std::scoped_lock lock(mutex_);
    // Keys are appended as they are sent and erasing keeps their order, so the front is the
    // oldest.
    return awaited_.empty() ? std::nullopt : std::optional(awaited_.front().sent);
}

InputMethodInbox::Arrived InputMethodInbox::take(std::uint32_t own) {
    std::deque<Arrival> arrived;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(arrived_);
    }
    Arrived sorted;
    for (Arrival& arrival : arrived) {
        InputMethodAction& action = arrival.action;
        if (arrival.answered != 0) {
            // A commit from here on is no longer one of a composition that was reset.
            dropped_.clear();
            if (arrival.answered == own) {
                sorted.taken = arrival.taken;
            } else if (!arrival.taken) {
                sorted.actions.push_back(std::move(action));
            }
            continue;
        }
        // After a reset while "ka" was composing, the first commit of "ka" is swallowed and clears
        // the mark, so a second "ka" goes through.
        if (action.kind == InputMethodAction::Kind::commit && !dropped_.empty() && action.text == dropped_) {
            dropped_.clear();
            continue;
        }
        if (action.kind == InputMethodAction::Kind::compose) preedit_ = action.text;
        sorted.actions.push_back(std::move(action));
    }
    return sorted;
}

void InputMethodInbox::reset() {
    dropped_ = std::exchange(preedit_, "");
}

std::vector<InputMethodAction> InputMethodInbox::giveUp() {
    std::deque<Awaited> awaited;
    {
        const std::scoped_lock lock(mutex_);
        open_ = false;
        awaited.swap(awaited_);
    }
    given_up_ = true;
    // `take` locks the mutex itself, which is not recursive, so the block above must have ended.
    std::vector<InputMethodAction> actions = take().actions;
    if (composing()) {
        actions.push_back({.text = std::exchange(preedit_, "")});
        actions.push_back({.kind = InputMethodAction::Kind::compose});
    }
    for (Awaited& key : awaited) actions.push_back(std::move(key.key));
    dropped_.clear();
    return actions;
}

void InputMethodInbox::close() {
    const std::scoped_lock lock(mutex_);
    open_ = false;
}

void InputMethodInbox::nudge() {
    const std::scoped_lock lock(mutex_);
    if (open_) wake_();
}

}  // namespace gorvane
