#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// The application's own folder, which only its owner may read. Paths are relative and cannot lead out of it.
class PrivateFiles {
public:
    enum class Durability {
        /// May be lost in a power cut, as a cache may.
        cached,
        /// On the disk when the write returns.
        flushed,
    };

    /// Until a folder is set, no file exists and nothing is kept.
    static void setFolder(std::string folder);
    static bool hasFolder();
    /// The place for this application in the user's data folder.
    static std::string usersFolder();

    /// Whether a plain file is there.
    static bool exists(const std::string& path);
    /// Whether anything is there: a file, or whatever stands in its place.
    static bool present(const std::string& path);
    static std::optional<std::string> read(const std::string& path);
    /// None, too, for a file of more bytes than that, which is not read beyond them.
    static std::optional<std::string> read(const std::string& path, std::size_t most_bytes);

    /// Makes the folders on the path and replaces the file in one step. False when that failed.
    static bool write(const std::string& path, std::string_view bytes, Durability durability = Durability::cached);

    /// Where the file is, with the folders above it made, for what only a path can do; none for a path that would lead
    /// out.
    static std::optional<std::string> prepare(const std::string& path);

    /// False when the file is still there.
    static bool remove(const std::string& path);

    /// Renames a damaged file, or whatever stands in its place, to a name that is free, and gives that name.
    static std::optional<std::string> setAside(const std::string& path);
};

}  // namespace gorvane
