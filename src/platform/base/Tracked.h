#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace gorvane {

/// Counts the changes to how display objects look, on or off the stage, so that a picture in which none changed need
/// not walk the display tree to find that out. Whatever changes a look without setting a `Tracked` field says so here.
class LookChanges {
public:
    static std::uint64_t changes() { return count_.load(std::memory_order_relaxed); }
    static void changed() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    // Objects are made and drawn into on other threads too, as pictures are decoded.
    static inline std::atomic<std::uint64_t> count_ = 0;
};

/// A field of how an object looks, read as the value it holds: setting it to another value counts as a change.
template <class T>
class Tracked {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the plain value wherever one is set or read.
    Tracked(T value = T{}) : value_(std::move(value)) {}
    Tracked(const Tracked& other) : value_(other.value_) {}
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    Tracked& operator=(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            LookChanges::changed();
        }
        return *this;
    }
    ~Tracked() = default;

    // NOLINTNEXTLINE(google-explicit-constructor)
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    explicit operator bool() const requires(!std::is_arithmetic_v<T>) { return static_cast<bool>(value_); }
    /// The members of what it holds, as of an optional or a pointer.
    const T& operator->() const { return value_; }
    decltype(auto) operator*() const { return *value_; }

    friend bool operator==(const Tracked& one, const Tracked& other) { return one.value_ == other.value_; }
    template <class U>
    requires(!std::is_same_v<U, Tracked>) friend bool operator==(const Tracked& one, const U& other) {
        return one.value_ == other;
    }

    template <class U>
    Tracked& operator+=(const U& by) {
        return *this = value_ + by;
    }
    template <class U>
    Tracked& operator-=(const U& by) {
        return *this = value_ - by;
    }
    template <class U>
    Tracked& operator*=(const U& by) {
        return *this = value_ * by;
    }
    template <class U>
    Tracked& operator/=(const U& by) {
        return *this = value_ / by;
    }

    template <class U>
    Tracked& operator&=(const U& with) {
        return *this = value_ && with;
    }
    template <class U>
    Tracked& operator|=(const U& with) {
        return *this = value_ || with;
    }

private:
    T value_;
};

}  // namespace gorvane
