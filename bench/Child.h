#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace gorvane {

/// Another program of this build, run beside the benchmark and ended with it.
class Child {
public:
    /// Runs the program of that name from the benchmark's own folder. Its first line of output can be read.
    Child(const std::string& program, const std::vector<std::string>& arguments);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    /// Throws when the program ended before it wrote one.
    std::string firstLine();
    bool running() const;

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

}  // namespace gorvane
