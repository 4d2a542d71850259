#pragma once

#include <string>

namespace gorvane {

/// A lock on a file of the private folder, held while it lives: another process that takes the same one waits until it
/// is let go, so that what the two do under it happens one after the other. Where the file cannot be made, nothing is
/// held and nothing waits.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace gorvane
