/*
 * Keeps files under one root folder, a string shared by the whole process that setFolder sets
 * before anything can be found or written. Paths pass through locate before they reach the system,
 * and one that it refuses ends as none or false. A write goes by way of prepare into a draft
 * beside the target, which a rename then puts in place, so a reader meets the old contents or the
 * new, never a half.
 */
#include "platform/storage/PrivateFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Resources.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

std::string root;

// With the root "/data", "saves/a.json" becomes "/data/saves/a.json", while "../a.json" gives
// none. A zero byte is refused because c_str() would end there, and the system would open another
// path than the one checked.
std::optional<std::string> locate(const std::string& path) {
    const auto is_plain = [](const std::string& segment) {
        return !segment.empty() && segment != "." && segment != ".." && segment.find('\0') == std::string::npos;
    };
    if (root.empty() || !std::ranges::all_of(split(path, '/'), is_plain)) return std::nullopt;
    return cat(root, "/", path);
}

// The search starts at 1 to pass over the leading slash: "/data/saves/a.json" makes "/data", then
// "/data/saves". Results are ignored, since a folder that is already there fails too; a real
// failure shows when the file is opened.
void makeFoldersAbove(const std::string& file) {
    for (auto slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        ::mkdir(file.substr(0, slash).c_str(), S_IRWXU);
    }
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted call leaves `bytes` as it was and is tried again; a short one drops only
        // what was taken, so 4 of 10 bytes leave 6 for the next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void PrivateFiles::setFolder(std::string folder) {
    root = std::move(folder);
}

bool PrivateFiles::hasFolder() {
    return !root.empty();
}

std::string PrivateFiles::usersFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return cat(data, "/gorvane");
    if (const char* home = std::getenv("HOME"); home && *home) return cat(home, "/.local/share/gorvane");
    throw std::runtime_error("There is no home folder to keep the game's data in; name a folder with --data.");
}

bool PrivateFiles::exists(const std::string& path) {
    const auto file = locate(path);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

bool PrivateFiles::present(const std::string& path) {
    const auto file = locate(path);
    std::error_code error;
    // The link itself is looked at, so a link that leads nowhere counts as present, though
    // exists() says no.
    return file && std::filesystem::exists(std::filesystem::symlink_status(*file, error));
}

std::optional<std::string> PrivateFiles::read(const std::string& path) {
    return exists(path) ? readFile(*locate(path)) : std::nullopt;
}

std::optional<std::string> PrivateFiles::read(const std::string& path, std::size_t most_bytes) {
    if (!exists(path)) return std::nullopt;
    std::ifstream in(*locate(path), std::ios::binary);
    // One byte more than the most tells a file that is too large, whatever size it claims, even as it grows.
    std::string bytes(most_bytes + 1, '\0');
    in.read(bytes.data(), std::ssize(bytes));
    // A file shorter than the buffer sets eofbit and failbit, so only badbit is asked about here.
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > most_bytes) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::optional<std::string> PrivateFiles::prepare(const std::string& path) {
    auto file = locate(path);
    if (file) makeFoldersAbove(*file);
    return file;
}

bool PrivateFiles::write(const std::string& path, std::string_view bytes, Durability durability) {
    const auto file = prepare(path);
    if (!file) return false;

    std::string draft = *file + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && (durability == Durability::cached || ::fsync(descriptor) == 0);
    // The close comes first so that it happens even after a failed write. Only a complete draft is
    // renamed; otherwise it is deleted and the old file stays.
    const bool replaced = ::close(descriptor) == 0 && written && ::rename(draft.c_str(), file->c_str()) == 0;
    if (!replaced) ::unlink(draft.c_str());
    return replaced;
}

bool PrivateFiles::remove(const std::string& path) {
    const auto file = locate(path);
    // A file that was not there to begin with counts as removed.
    return file && (::unlink(file->c_str()) == 0 || errno == ENOENT);
}

std::optional<std::string> PrivateFiles::setAside(const std::string& path) {
    // A folder, say, where the file belongs.
    if (!present(path)) return std::nullopt;
    std::string aside = path + ".damaged";
    // The names tried are "a.json.damaged", "a.json.damaged2", "a.json.damaged3" and so on; a
    // rename onto a taken name could replace what was kept earlier.
    for (int number = 2; present(aside); ++number) aside = cat(path, ".damaged", number);
    if (::rename(locate(path)->c_str(), locate(aside)->c_str()) != 0) return std::nullopt;
    return aside;
}

}  // namespace gorvane
