#pragma once

#include <functional>
#include <string_view>

namespace gorvane {

/// Writes one line of debug output: to standard error, unless it is redirected.
void trace(std::string_view line);
void redirectTrace(std::function<void(std::string_view)> sink);

}  // namespace gorvane
