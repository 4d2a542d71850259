/*
 * Runs a function in a forked child and brings its text back through a pipe. The parent brings
 * network and server to rest, forks, reads the report, reaps the child and resumes the server; the
 * child resumes its own copy, plays, and tells success by its exit status.
 */
#include "robust/Branch.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/Http.h"
#include "support/Game.h"

namespace gorvane {
namespace {

constexpr int NETWORK_PATIENCE_MS = 35'000;

#ifdef __SANITIZE_ADDRESS__
constexpr rlim_t CPU_SECONDS = 300;
constexpr rlim_t MEMORY = RLIM_INFINITY;
#else
constexpr rlim_t CPU_SECONDS = 30;
constexpr rlim_t MEMORY = 1UL << 30;
#endif

/// Turns an endless loop into a signal, and an endless allocation into an exception.
void limitAppetite() {
    // Passing the soft limit raises SIGXCPU, which branch reports as a hang; a refused allocation
    // throws std::bad_alloc, which playAndExit catches.
    const rlimit cpu{CPU_SECONDS, CPU_SECONDS + 1}, memory{MEMORY, MEMORY};
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_DATA, &memory);
}

[[noreturn]] void playAndExit(Game& game, const std::function<std::string()>& play, int report) {
    BranchResult result;
    try {
        limitAppetite();
        game.server().resume();
        result = {true, play()};
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    const bool written = write(report, result.text.data(), result.text.size()) == std::ssize(result.text);
    std::fflush(nullptr);
    _exit(result.ok && written ? 0 : 1);
}

std::string readToEnd(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
}

}  // namespace

BranchResult branch(Game& game, const std::function<std::string()>& play) {
    // Only the calling thread would live on in the copy.
    Http::rest(NETWORK_PATIENCE_MS);
    game.server().pause();
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);

    int report[2];
    const pid_t child = pipe(report) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error(cat("cannot branch: ", std::strerror(errno)));
    if (child == 0) playAndExit(game, play, report[1]);
    // While this end stayed open here, readToEnd would never meet the end.
    close(report[1]);
    // Comes before waitpid: a text larger than the pipe holds would block the child's write, and
    // neither process would go on.
    const std::string text = readToEnd(report[0]);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    game.server().resume();

    if (!WIFSIGNALED(status)) return {status == 0, text};
    return {false, WTERMSIG(status) == SIGXCPU ? "it hung" : cat("it crashed: ", strsignal(WTERMSIG(status)))};
}

}  // namespace gorvane
