#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// Reading and joining addresses.
class Url {
public:
    /// In lower case and without the colon; "" for a relative address.
    static std::string scheme(std::string_view address);
    /// True for "http" and "https".
    static bool isWeb(std::string_view address);
    static bool isLoopback(const std::string& address);

    /// Percent-encodes what no address may hold, such as blanks and Hangul, and leaves its structure alone.
    static std::string encodeStrays(std::string_view address);

    /// Where a link on the page at `base` leads; "" when that makes no address.
    static std::string resolve(const std::string& base, std::string_view link);
};

}  // namespace gorvane
