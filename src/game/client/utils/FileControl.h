#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// A place below the application's private storage folder.
struct FileObject {
    std::string path;
    bool exists = false;
};

/// The device's file layer.
class FileControl {
public:
    FileObject getFileObject(const std::string& path) const;
    /// Nothing when the file cannot be read.
    std::optional<std::string> read(const FileObject& file) const;
    /// False when the file could not be written.
    bool save(const std::string& path, std::string_view bytes) const;
    /// False when the file is still there.
    bool remove(const std::string& path) const;
};

}  // namespace gorvane
