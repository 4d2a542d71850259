#pragma once

#include <atomic>

namespace gorvane {

/// Turns a process-wide switch on for as long as it lives, then puts back what it found, so that whoever turns a mode
/// on for a while leaves the process as it was.
class [[nodiscard]] ScopedSwitch {
public:
    explicit ScopedSwitch(std::atomic<bool>& flag) : flag_(flag), was_(flag.exchange(true)) {}
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;
    ~ScopedSwitch() { flag_ = was_; }

private:
    std::atomic<bool>& flag_;
    bool was_;
};

}  // namespace gorvane
