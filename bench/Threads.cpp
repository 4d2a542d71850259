/*
 * Reads the running totals of processor time and voluntary switches for each thread from /proc. A
 * caller takes one snapshot with of before a stretch and one after it, and since subtracts them
 * thread by thread; cpuMs and wakes then add up the result.
 */
#include "Threads.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gorvane {

ThreadTimes ThreadTimes::of(pid_t pid) {
    ThreadTimes times;
    std::error_code missing;
    // With the error code, a process that is already gone gives no entries and so an empty result
    // instead of an exception.
    for (const auto& task :
         std::filesystem::directory_iterator(std::to_string(pid).insert(0, "/proc/") + "/task", missing)) {
        Thread thread;
        std::getline(std::ifstream(task.path() / "comm"), thread.name);
        // On the processor, in nanoseconds, then waiting to run, then the times it ran.
        double cpu_ns = 0;
        // Only the first number is taken. If the file cannot be read, the time stays 0.
        std::ifstream(task.path() / "schedstat") >> cpu_ns;
        thread.cpu_ms = cpu_ns / 1e6;
        std::ifstream status(task.path() / "status");
        // The label is 24 characters long, hence the substr. Matching at the line's start keeps
        // out the nonvoluntary count.
        for (std::string line; std::getline(status, line);) {
            // Each sleep that the thread chose: a wake, or a round trip to a server.
            if (line.starts_with("voluntary_ctxt_switches:")) std::istringstream(line.substr(24)) >> thread.wakes;
        }
        times.threads[std::stoi(task.path().filename())] = thread;
    }
    return times;
}

ThreadTimes ThreadTimes::since(const ThreadTimes& earlier) const {
    ThreadTimes difference;
    for (const auto& [id, now] : threads) {
        // Starts from the later totals and takes the earlier ones off: 150 ms after 120 ms leaves
        // 30. A thread that ended in between is absent from the later snapshot, so it drops out.
        Thread& thread = difference.threads[id] = now;
        if (const auto before = earlier.threads.find(id); before != earlier.threads.end()) {
            thread.cpu_ms -= before->second.cpu_ms;
            thread.wakes -= before->second.wakes;
        }
    }
    return difference;
}

double ThreadTimes::cpuMs() const {
    double total = 0;
    for (const auto& [id, thread] : threads) total += thread.cpu_ms;
    return total;
}

long ThreadTimes::wakes() const {
    long total = 0;
    for (const auto& [id, thread] : threads) total += thread.wakes;
    return total;
}

}  // namespace gorvane
