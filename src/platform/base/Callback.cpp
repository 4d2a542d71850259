/*
 * Compares callbacks and ties them to their owner's life.
 */
#include "platform/base/Callback.h"

namespace gorvane {

bool CallbackIdentity::sameAs(const CallbackIdentity& other) const {
    const bool named = function_ != decltype(function_){};
    // Lapsing must match too, so a new owner at a dead one's address is not taken for it.
    return named && function_ == other.function_ && owner_ == other.owner_ && lapsed() == other.lapsed();
}

void CallbackIdentity::ownBy(const Lifetime* owner) {
    owner_ = owner;
    life_ = owner->watch();
}

template class Callback<>;

}  // namespace gorvane
