#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gorvane {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// Fills in every `{name}` and `{arithmetic}` of an attribute's value. The arithmetic has + - * / %, brackets, the
/// comparisons = and >, and floor(n), sin(degrees), cos(degrees) and noise(n), a fixed scatter from 0 to 1.
std::string substitute(std::string_view text, const Attributes& scope);

}  // namespace gorvane
