#pragma once

#include <filesystem>
#include <string>

namespace gorvane {

/// A folder of a program's own under the system's temporary folder, removed with all it holds.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace gorvane
