#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/client/utils/FileControl.h"

namespace gorvane {

/// The game's way to whatever file layer the device has given. Without one, no file exists and none is saved.
class InterFileControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline bool available = false;

    static void initForClient(FileControl layer);

    /// Nothing when the file does not exist.
    static std::optional<FileObject> getFileObject(const std::string& path);
    static std::optional<std::string> read(const FileObject& file);
    static bool save(const std::string& path, std::string_view bytes);
    static bool remove(const std::string& path);
};

}  // namespace gorvane
