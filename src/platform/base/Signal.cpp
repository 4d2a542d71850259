/*
 * Keeps callbacks in a shared state that may change while it is walked. Removing blanks an entry;
 * gaps and lapsed entries are swept out while no walk is running, on an add or as the outermost
 * walk ends.
 */
#include "platform/base/Signal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gorvane {

struct CallbackList::State {
    /// Removed entries are left as gaps while a walk is under way, so that no index shifts.
    std::vector<std::shared_ptr<const CallbackIdentity>> entries;
    // A count, as walks nest when a callback fires the same signal again.
    int walks = 0;

    void closeGaps() {
        if (walks == 0) std::erase_if(entries, [](const auto& entry) { return !entry || entry->lapsed(); });
    }
};

void CallbackList::add(std::shared_ptr<const CallbackIdentity> callback) {
    if (!state_) state_ = std::make_shared<State>();
    state_->closeGaps();
    state_->entries.push_back(std::move(callback));
}

void CallbackList::remove(const CallbackIdentity& callback) {
    if (!state_) return;
    const auto found =
        std::ranges::find_if(state_->entries, [&](const auto& entry) { return entry && entry->sameAs(callback); });
    if (found != state_->entries.end()) found->reset();
}

void CallbackList::unregisterAll() {
    if (state_) std::ranges::fill(state_->entries, nullptr);
}

bool CallbackList::hasCallbacks() const {
    return state_ && std::ranges::any_of(state_->entries, [](const auto& entry) { return entry && !entry->lapsed(); });
}

void CallbackList::walk(const std::function<void(const CallbackIdentity&)>& call) const {
    if (!state_) return;
    // Holds the state and ends the walk even when a callback throws.
    struct Walk {
        std::shared_ptr<State> state;
        ~Walk() {
            --state->walks;
            state->closeGaps();
        }
    } const walk{state_};
    ++walk.state->walks;
    // Goes by index and reads the size anew, since a callback may add entries and so move the
    // vector's storage.
    for (std::size_t i = 0; i < walk.state->entries.size(); ++i) {
        // The copied pointer keeps a callback alive while it removes itself.
        if (const auto entry = walk.state->entries[i]) call(*entry);
    }
}

template class Signal<>;

}  // namespace gorvane
