#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// What a player typed to found or edit a guild. A refusal is the text key of the first rule that it breaks.
struct GuildForm {
    std::optional<std::string_view> creationRefusal() const;
    std::optional<std::string_view> editRefusal() const;

    std::string name = {};
    std::string shortcut = {};
    std::string password = {};
    std::string notice = {};
    std::string desc = {};
};

}  // namespace gorvane
