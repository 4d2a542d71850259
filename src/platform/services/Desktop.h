#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

/// What is handed to other applications. Without a window it is only noted.
class Desktop {
public:
    /// Opens a web or store address in the browser, or a "mailto:" address as a new mail. Anything else is refused,
    /// since addresses come from servers and web pages.
    static void open(std::string_view address);
    static void copyToClipboard(const std::string& text);

    static const std::vector<std::string>& opened();
    static const std::string& copied();
};

}  // namespace gorvane
