#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

/// What is handed to other applications. Without a window, an address is only noted and nothing is copied.
class Desktop {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// Opens a web or store address in the browser, or a "mailto:" address as a new mail. Anything else is refused,
    /// since addresses come from servers and web pages.
    static void open(std::string_view address);
    static void copyToClipboard(const std::string& text);

    /// The addresses noted without a window, oldest first.
    static const std::vector<std::string>& opened();
};

}  // namespace gorvane
