/*
 * Reads the calling thread's CPU clock and converts its seconds and nanoseconds to milliseconds.
 */
#include "platform/base/ThreadTime.h"

#include <time.h>

namespace gorvane {

double threadMs() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace gorvane
