#pragma once

#include <string>

namespace gorvane {

/// Running numbers by name.
class Counter {
public:
    /// 1 on the first call with a name, then 2, and so on.
    static int next(const std::string& name);
};

}  // namespace gorvane
