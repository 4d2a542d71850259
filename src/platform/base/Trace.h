#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gorvane {

/// Writes one line of debug output: to standard error, unless it is redirected.
void trace(std::string_view line);
void redirectTrace(std::function<void(std::string_view)> sink);

/// What the exception being handled says of itself; for a `catch (...)`, as anything may be thrown.
std::string whatWasThrown();

}  // namespace gorvane
