#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// Tidying of typed input.
class StringUtil {
public:
    /// Takes the white space off both ends of every line, and with it the lines that hold nothing else.
    static std::string trim(std::string_view text);
};

}  // namespace gorvane
