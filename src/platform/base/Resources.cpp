/*
 * Finds files beside the running program and reads files whole.
 */
#include "platform/base/Resources.h"

#include <filesystem>
#include <fstream>

namespace gorvane {

std::string applicationPath(std::string_view relative) {
    // Looked up once, on the first call. An absolute argument would replace the folder.
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder / relative;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A read that ends short of the size counts as a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace gorvane
