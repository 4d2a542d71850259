/*
 * Starts a sibling program with fork and execv, keeping the read end of a pipe on its standard
 * output. The constructor sets pid_ and output_, firstLine blocks on the pipe, and the destructor
 * terminates the process and waits for it.
 */
#include "Child.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gorvane {

Child::Child(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipe_ends[2];
    // O_CLOEXEC closes both original ends at execv, while the dup2 copy on standard output stays
    // open.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for " + program);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held this end, read would never report end of file, and firstLine would
    // hang on a program that died silent.
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
    if (pid_ < 0) throw std::runtime_error(program + " could not be started");
}

Child::~Child() {
    if (output_ >= 0) close(output_);
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string Child::firstLine() {
    std::string line;
    // Ends at a newline, at end of file or on a read error.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    if (line.empty()) throw std::runtime_error("A program that the benchmark started said nothing");
    return line;
}

bool Child::running() const {
    return waitpid(pid_, nullptr, WNOHANG) == 0;
}

}  // namespace gorvane
