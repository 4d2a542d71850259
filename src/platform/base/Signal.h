#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/base/Callback.h"

namespace gorvane {

/// The list behind every signal. It is walked live: a callback added during a walk is reached in it, one removed before
/// its turn is not, and the list outlives its signal until the walk ends.
class CallbackList : public Lifetime {
public:
    void unregisterAll();
    bool hasCallbacks() const;

protected:
    void add(std::shared_ptr<const CallbackIdentity> callback);
    void remove(const CallbackIdentity& callback);
    void walk(const std::function<void(const CallbackIdentity&)>& call) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// An ordered list of callbacks with typed arguments. A callback registered twice is called twice.
template <class... Args>
class Signal : public CallbackList {
public:
    void register_(Callback<Args...> callback) { add(std::make_shared<Callback<Args...>>(std::move(callback))); }
    void unregister(const Callback<Args...>& callback) { remove(callback); }

    /// Registers a named function unless it is registered already, for code that runs more than once.
    void registerOnce(Callback<Args...> callback) {
        unregister(callback);
        register_(std::move(callback));
    }

    void updateWithParam(Args... args) const {
        walk([&](const CallbackIdentity& callback) { static_cast<const Callback<Args...>&>(callback)(args...); });
    }

    void update() const requires(sizeof...(Args) == 0) { updateWithParam(); }
};

extern template class Signal<>;

}  // namespace gorvane
