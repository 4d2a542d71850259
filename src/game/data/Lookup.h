#pragma once

#include <initializer_list>
#include <map>

namespace gorvane {

/// The value under a key, or an empty one. Nothing is inserted.
template <class T>
T lookUp(const std::map<int, T>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? T{} : found->second;
}

/// The n-th of the values, counted from 1; 0 for any other n.
inline int nthOf(int n, std::initializer_list<int> values) {
    return n >= 1 && n <= static_cast<int>(values.size()) ? values.begin()[n - 1] : 0;
}

}  // namespace gorvane
