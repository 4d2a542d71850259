#pragma once

#include <string>

namespace gorvane {

/// Ids for a device that has none of its own.
class Uid {
public:
    /// Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static std::string createUID();
};

}  // namespace gorvane
