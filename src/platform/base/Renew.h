#pragma once

#include <memory>

namespace gorvane {

/// Makes each object anew in place, as its default constructor does, so that whoever refers to it keeps it: also what
/// cannot be assigned, such as a signal, which so forgets whatever was registered on it.
template <class... T>
void renew(T&... objects) {
    ((std::destroy_at(&objects), std::construct_at(&objects)), ...);
}

}  // namespace gorvane
