#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// The path of one of the application's own files, such as "resource/Main.lib"; they lie beside the program.
std::string applicationPath(std::string_view relative);

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace gorvane
