#pragma once

namespace gorvane {

/// Starts the program again, once, with the C library's heap in huge pages, where the system grants them to those who
/// ask. Each frame walks a display tree spread over the heap, whose pages have mostly gone cold since the last frame:
/// in huge pages the walk misses the cache of addresses far less, and the idle town and a still screen cost 5 to 15 %
/// less of a core. The C library reads this wish only from the environment, at its start.
///
/// Call it first in main, before any thread. The program started again hands on the environment it was given, so that
/// what it starts in turn, such as the browser, inherits nothing of this. Returns when the restart is not needed, not
/// granted, or failed, and in the program started again.
void restartWithTheHeapInHugePages(char** argv);

}  // namespace gorvane
