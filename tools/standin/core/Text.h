#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);
/// The leading whole number; 0 when there is none.
int toInt(std::string_view text);
double toReal(std::string_view text);
std::string urlDecoded(std::string_view text);

}  // namespace standin
