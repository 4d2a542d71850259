/*
 * Forwards file calls to PrivateFiles and keeps no state of its own.
 */
#include "game/client/utils/FileControl.h"

#include "platform/storage/PrivateFiles.h"

namespace gorvane {

FileObject FileControl::getFileObject(const std::string& path) const {
    return {path, PrivateFiles::exists(path)};
}

std::optional<std::string> FileControl::read(const FileObject& file) const {
    // Goes by the path alone; file.exists is a snapshot from getFileObject and is not consulted.
    return PrivateFiles::read(file.path);
}

bool FileControl::save(const std::string& path, std::string_view bytes) const {
    return PrivateFiles::write(path, bytes);
}

bool FileControl::remove(const std::string& path) const {
    return PrivateFiles::remove(path);
}

}  // namespace gorvane
