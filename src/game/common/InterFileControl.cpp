/*
 * Guards the file layer with the available flag. Until initForClient has run, and again after
 * reset, lookups and reads give nothing, and saves and removals give false without touching the
 * layer.
 */
#include "game/common/InterFileControl.h"

#include "platform/base/Renew.h"

namespace gorvane {
namespace {

FileControl file_layer;

}  // namespace

void InterFileControl::initForClient(FileControl layer) {
    file_layer = layer;
    available = true;
}

std::optional<FileObject> InterFileControl::getFileObject(const std::string& path) {
    if (!available) return std::nullopt;
    const FileObject file = file_layer.getFileObject(path);
    // An object is handed out only for a file that existed when asked, so callers test the
    // optional and not exists.
    return file.exists ? std::optional(file) : std::nullopt;
}

std::optional<std::string> InterFileControl::read(const FileObject& file) {
    return available ? file_layer.read(file) : std::nullopt;
}

bool InterFileControl::save(const std::string& path, std::string_view bytes) {
    return available && file_layer.save(path, bytes);
}

bool InterFileControl::remove(const std::string& path) {
    return available && file_layer.remove(path);
}

void InterFileControl::reset() {
    renew(available);
    renew(file_layer);
}

}  // namespace gorvane
