#pragma once

#include <string>

namespace gorvane {

/// What the server's refusal codes mean to the player.
class ConstMessage {
public:
    /// An unknown code is its own text.
    static std::string getMessage(const std::string& code);
};

}  // namespace gorvane
