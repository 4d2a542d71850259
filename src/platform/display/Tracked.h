#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace gorvane {

/// Counts the changes to how display objects look, on or off the stage, so that a picture in which none changed need
/// not walk the display tree to find that out. What changes an object's look without setting a `Tracked` field calls
/// `lookChanged`, and what changes a look that no object owns, as pictures that are drawn into, says so here.
class LookChanges {
public:
    static std::uint64_t changes() { return count_.load(std::memory_order_relaxed); }
    static void changed() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    // Objects are made and drawn into on other threads too, as pictures are decoded.
    static inline std::atomic<std::uint64_t> count_ = 0;
};

class DisplayObject;

/// Counts a change to how the object looks, and marks it and its parents as changed since they were last walked.
void lookChanged(const DisplayObject& object);

/// A field of how an object looks, read as the value it holds: setting it to another value counts as a change of
/// the object that it belongs to.
template <class T>
class Tracked {
public:
    explicit Tracked(const DisplayObject* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
    Tracked(const Tracked& other) = default;
    Tracked& operator=(const Tracked& other) {
        if (this != &other) *this = other.value_;
        return *this;
    }
    Tracked& operator=(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            lookChanged(*owner_);
        }
        return *this;
    }
    ~Tracked() = default;

    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the plain value wherever one is read.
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
    const DisplayObject* owner_;
    T value_;
};

}  // namespace gorvane
