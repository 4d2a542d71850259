#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Lifetime.h"

namespace gorvane {

/// Who a callback is and whether its owner still lives.
class CallbackIdentity {
public:
    bool lapsed() const { return owner_ != nullptr && life_.expired(); }

    /// True for the same named function of the same owner. A lambda equals nothing.
    bool sameAs(const CallbackIdentity& other) const;

protected:
    void ownBy(const Lifetime* owner);

    template <class Function>
    void identifyBy(const Function& function) {
        if constexpr (std::is_pointer_v<Function> || std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(Function) <= sizeof(function_));
            std::memcpy(function_.data(), &function, sizeof(Function));
        }
    }

private:
    const Lifetime* owner_ = nullptr;
    std::weak_ptr<void> life_;
    std::array<char, 2 * sizeof(void*)> function_{};
};

template <class Function, class... Args>
concept Handler = std::invocable<Function&, Args...> || std::invocable<Function&>;

/// A function to call later, which may take all the arguments or none. Written as `&function`, `{this, &Class::method}`
/// or `{this, [this] { ... }}`; with an owner it lapses when the owner is gone. A lambda that captures `this` or a
/// reference needs its owner. Calling an empty or lapsed callback does nothing.
template <class... Args>
class Callback : public CallbackIdentity {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::derived_from<Function, CallbackIdentity> && Handler<Function, Args...>) Callback(Function function) {
        identifyBy(function);
        store(std::move(function));
    }

    template <std::derived_from<Lifetime> Owner, class Function>
    Callback(Owner* owner, Function function) {
        ownBy(owner);
        identifyBy(function);
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            store(std::move(function));
        } else if constexpr (std::invocable<Function, Owner*, Args...>) {
            call_ = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            call_ = [owner, function](Args...) { (owner->*function)(); };
        }
    }

    explicit operator bool() const { return call_ && !lapsed(); }

    void operator()(Args... args) const {
        if (*this) call_(args...);
    }

private:
    template <class Function>
    void store(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            call_ = std::move(function);
        } else {
            call_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::function<void(Args...)> call_;
};

extern template class Callback<>;

}  // namespace gorvane
