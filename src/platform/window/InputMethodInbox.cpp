#include "platform/window/InputMethodInbox.h"

#include <utility>

namespace gorvane {

void InputMethodInbox::post(InputMethodAction action) {
    const std::scoped_lock lock(mutex_);
    if (!open_) return;
    arrived_.push_back(std::move(action));
    wake_();
}

std::vector<InputMethodAction> InputMethodInbox::take() {
    std::deque<InputMethodAction> arrived;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(arrived_);
    }
    return sift(std::move(arrived));
}

std::vector<InputMethodAction> InputMethodInbox::takeAnswered() {
    std::vector<InputMethodAction> actions = take();
    dropped_.clear();
    return actions;
}

void InputMethodInbox::reset() {
    dropped_ = std::exchange(preedit_, "");
}

std::vector<InputMethodAction> InputMethodInbox::giveUp() {
    close();
    given_up_ = true;
    std::vector<InputMethodAction> actions = takeAnswered();
    if (composing()) {
        actions.push_back({.text = std::exchange(preedit_, "")});
        actions.push_back({.kind = InputMethodAction::Kind::compose});
    }
    return actions;
}

void InputMethodInbox::close() {
    const std::scoped_lock lock(mutex_);
    open_ = false;
}

std::vector<InputMethodAction> InputMethodInbox::sift(std::deque<InputMethodAction> arrived) {
    std::vector<InputMethodAction> actions;
    for (InputMethodAction& action : arrived) {
        if (action.kind == InputMethodAction::Kind::commit && !dropped_.empty() && action.text == dropped_) {
            dropped_.clear();
            continue;
        }
        if (action.kind == InputMethodAction::Kind::compose) preedit_ = action.text;
        actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace gorvane
