#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace gorvane {

/// The string table and the current language.
class L {
public:
    /// The language code: "en" or "ko".
    static inline std::string l;

    /// Makes `lang` current, with a table of TAB-separated entries, each a key, a blank and the text.
    static void setL(const std::string& lang, std::string_view text);

    /// The text of a key, with "`r" as line breaks and "$1", "$2"... filled in. The arguments are not escaped.
    /// A missing key gives "" and is reported as a fault.
    template <class... Args>
    static std::string g(std::string_view key, const Args&... args) {
        return fill(key, {toText(args)...});
    }

private:
    static std::string fill(std::string_view key, std::initializer_list<std::string> args);
};

}  // namespace gorvane
