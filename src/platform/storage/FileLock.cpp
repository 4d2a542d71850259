/*
 * Opens the named file and holds an exclusive flock through the descriptor, which is -1 after a
 * failure, so the destructor then has nothing to close.
 */
#include "platform/storage/FileLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/PrivateFiles.h"

namespace gorvane {

FileLock::FileLock(const std::string& path) {
    const auto file = PrivateFiles::prepare(path);
    if (!file) return;
    descriptor_ = ::open(file->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return;
    while (::flock(descriptor_, LOCK_EX) != 0) {
        // A signal that interrupts the wait is no failure; the wait starts again.
        if (errno == EINTR) continue;
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
}

FileLock::~FileLock() {
    // Closing the last descriptor lets the lock go.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace gorvane
