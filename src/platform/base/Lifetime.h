#pragma once

#include <memory>

namespace gorvane {

/// Base of whatever owns callbacks, tweens or delayed calls: they lapse when it is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires with the owner. Unlike a weak pointer to the owner, it can be taken in a constructor.
    std::weak_ptr<void> watch() const;

protected:
    ~Lifetime() = default;

    /// Lets everything registered so far lapse, as if the owner were gone.
    void dropCallbacks() { token_.reset(); }

private:
    mutable std::shared_ptr<void> token_;
};

}  // namespace gorvane
