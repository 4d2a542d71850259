#include "platform/base/HugePages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <string>
#include <system_error>

#include <gnu/libc-version.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
constexpr std::uintptr_t SMALL_PAGE = 4096;
// Not named by older headers; a kernel that lacks it refuses it.
constexpr int MADVISE_COLLAPSE = 25;

std::uintptr_t upTo(std::uintptr_t value, std::uintptr_t unit) {
    return (value + unit - 1) / unit * unit;
}

void* at(std::uintptr_t address) {
    return reinterpret_cast<void*>(address);  // NOLINT(performance-no-int-to-ptr): the loader gives numbers
}

/// The program's code, where it lies in memory and in its file.
struct Code {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::uintptr_t offset = 0;
    /// Up to where no other segment follows it, in memory or, at the same distance, in the file.
    std::uintptr_t free_to = 0;
};

/// Of the program itself, the first object that the loader lists.
Code programCode() {
    Code code;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            Code& code = *static_cast<Code*>(found);
            const std::span<const ElfW(Phdr)> segments(info->dlpi_phdr, info->dlpi_phnum);
            const auto is_code = [](const ElfW(Phdr) & segment) {
                return segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0;
            };
            const auto own = std::ranges::find_if(segments, is_code);
            if (own == segments.end()) return 1;
            code.start = info->dlpi_addr + own->p_vaddr;
            code.end = code.start + own->p_memsz;
            code.offset = own->p_offset;
            code.free_to = std::numeric_limits<std::uintptr_t>::max();
            for (const ElfW(Phdr) & other : segments) {
                if (other.p_type != PT_LOAD || &other == &*own) continue;
                const std::uintptr_t in_memory = info->dlpi_addr + other.p_vaddr;
                if (in_memory >= code.end) code.free_to = std::min(code.free_to, in_memory);
                // The file's bytes at the same distance from the code's own.
                const std::uintptr_t in_file = code.start + (other.p_offset - code.offset);
                if (other.p_offset > code.offset) code.free_to = std::min(code.free_to, in_file);
            }
            return 1;
        },
        &code);
    return code;
}

/// Grows the code's mapping over what follows it in the file, up to `to`, where that is only padding. The kernel's own
/// mapping grows, as a mapping of the same file made beside it would stay apart from it.
bool growOverPadding(const Code& code, std::uintptr_t to) {
    const std::uintptr_t from = upTo(code.end, SMALL_PAGE);
    if (from >= to) return true;
    if (to > code.free_to) return false;
    // Only what the file holds: past its end the pages could not be read.
    struct stat file {};
    if (stat("/proc/self/exe", &file) != 0 ||
        static_cast<std::uintptr_t>(file.st_size) < code.offset + (to - code.start)) {
        return false;
    }
    // Its last page, grown in place; nowhere else, which the lack of a flag to move it makes sure of.
    void* const last_page = at(from - SMALL_PAGE);
    return mremap(last_page, SMALL_PAGE, SMALL_PAGE + (to - from), 0) == last_page;
}

std::size_t holdCode() {
    const Code code = programCode();
    // A huge page of the file can only be mapped where the file's offset and the address agree on where one starts.
    if (code.end <= code.start || (code.start - code.offset) % HUGE_PAGE != 0) return 0;
    const std::uintptr_t first = upTo(code.start, HUGE_PAGE);
    const std::uintptr_t whole = upTo(code.end, HUGE_PAGE);
    const std::uintptr_t last = growOverPadding(code, whole) ? whole : code.end / HUGE_PAGE * HUGE_PAGE;
    if (last <= first) return 0;
    void* const address = at(first);
    // Where the system cannot put it in huge pages at once, it may in time.
    madvise(address, last - first, MADV_HUGEPAGE);
    return madvise(address, last - first, MADVISE_COLLAPSE) == 0 ? last - first : 0;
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

std::size_t holdTheCodeInHugePages() {
    static const std::size_t held = holdCode();
    return held;
}

}  // namespace gorvane
