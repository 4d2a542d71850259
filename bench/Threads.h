#pragma once

#include <map>
#include <string>

#include <sys/types.h>

namespace gorvane {

/// What each thread of a process has taken so far, as the system counts it for the player.
struct ThreadTimes {
    struct Thread {
        std::string name;
        double cpu_ms = 0;
        long wakes = 0;
    };

    /// Of every thread that the process has now; the loop's thread is the one whose id is the process's.
    static ThreadTimes of(pid_t pid);

    /// What each thread took since `earlier`, by thread id; threads that began since count from nothing.
    ThreadTimes since(const ThreadTimes& earlier) const;

    double cpuMs() const;
    long wakes() const;

    std::map<pid_t, Thread> threads;
};

}  // namespace gorvane
