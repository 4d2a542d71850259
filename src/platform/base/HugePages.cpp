#include "platform/base/HugePages.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gnu/libc-version.h>
#include <unistd.h>

namespace gorvane {
namespace {

constexpr const char* TUNABLES = "GLIBC_TUNABLES";
constexpr const char* HUGE_HEAP = "glibc.malloc.hugetlb=1";
/// Set for the program started again alone, to what the tunables were before ("-" for none).
constexpr const char* TUNABLES_GIVEN = "GORVANE_TUNABLES_GIVEN";
constexpr const char* NONE = "-";

/// True when the system gives huge pages to the memory that asks for them, and to no other. When it gives them to
/// all memory the heap has them already.
bool grantedOnAsking() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[madvise]") != std::string::npos;
}

/// The C library's heap asks for huge pages when told since version 2.35.
bool heapCanAsk() {
    int major = 0;
    int minor = 0;
    return std::sscanf(gnu_get_libc_version(), "%d.%d", &major, &minor) == 2 &&
           (major > 2 || (major == 2 && minor >= 35));
}

void putBack(const std::string& given) {
    if (given == NONE) {
        unsetenv(TUNABLES);
    } else {
        setenv(TUNABLES, given.c_str(), 1);
    }
    unsetenv(TUNABLES_GIVEN);
}

}  // namespace

void restartWithTheHeapInHugePages(char** argv) {
    if (const char* given = std::getenv(TUNABLES_GIVEN)) {
        // Started again: the C library has read its tunables by now.
        putBack(given);
        return;
    }
    const char* tunables = std::getenv(TUNABLES);
    const std::string given = tunables != nullptr ? tunables : NONE;
    // Whoever set the heap's huge pages themselves has the last word.
    if (given.find("glibc.malloc.hugetlb") != std::string::npos || !grantedOnAsking() || !heapCanAsk()) return;
    setenv(TUNABLES, (tunables != nullptr && *tunables != '\0' ? given + ":" + HUGE_HEAP : HUGE_HEAP).c_str(), 1);
    setenv(TUNABLES_GIVEN, given.c_str(), 1);
    // By its own name, which the system shows for the process.
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) execv(program.c_str(), argv);
    putBack(given);
}

}  // namespace gorvane
