/*
 * Makes the token on the first watch, and a new one after dropCallbacks, so earlier watchers stay
 * expired.
 */
#include "platform/base/Lifetime.h"

namespace gorvane {

std::weak_ptr<void> Lifetime::watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
}

}  // namespace gorvane
