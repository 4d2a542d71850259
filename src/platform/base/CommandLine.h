#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gorvane {

/// A program's options, each read into a text. What the text holds beforehand is the default.
class CommandLine {
public:
    struct Option {
        /// With two dashes, or without any for a positional argument.
        std::string name;
        /// What stands for the value in the help, such as "URL".
        std::string placeholder;
        std::string help;
        /// The only values allowed, if there are any.
        std::vector<std::string> choices;
    };

    explicit CommandLine(std::string description) : description_(std::move(description)) {}

    void add(std::string& value, Option option);

    /// False when the help was asked for, and has been printed. Throws, with one sentence, on a bad option.
    bool parse(int argc, const char* const* argv) const;

private:
    std::string description_;
    std::vector<std::pair<std::string*, Option>> options_;
};

}  // namespace gorvane
