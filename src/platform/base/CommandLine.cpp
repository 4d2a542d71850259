/*
 * Builds a CLI11 parser from the registered options, lets it write into the callers' texts, then
 * checks the choices.
 */
#include "platform/base/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/base/Strings.h"

namespace gorvane {

// Keeps the address of the text, which must live until parse has run.
void CommandLine::add(std::string& value, Option option) {
    options_.emplace_back(&value, std::move(option));
}

bool CommandLine::parse(int argc, const char* const* argv) const {
    CLI::App app(description_);
    for (const auto& [value, option] : options_) {
        app.add_option(option.name, *value, option.help)
            ->type_name(option.choices.empty() ? option.placeholder : join(option.choices, "|"))
            ->default_str(*value);
    }
    // CallForHelp is itself a ParseError, so it has to be caught first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(cat(error.what(), " (--help lists the options)."));
    }
    for (const auto& [value, option] : options_) {
        // A default left in place is checked as well.
        if (option.choices.empty() || std::ranges::count(option.choices, *value) > 0) continue;
        throw std::runtime_error(cat(option.name, " takes ", join(option.choices, " or "), ", not \"", *value, "\"."));
    }
    return true;
}

}  // namespace gorvane
