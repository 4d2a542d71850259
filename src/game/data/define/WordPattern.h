#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

/// Plain words of which none may occur anywhere in a text. Case matters.
class WordPattern {
public:
    explicit WordPattern(std::vector<std::string> words);

    /// One word a line. Blank lines and lines that start with "#" are no words.
    static WordPattern fromLines(std::string_view lines);

    bool matches(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

}  // namespace gorvane
