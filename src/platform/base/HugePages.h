#pragma once

#include <cstddef>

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

/// Has the system hold the program's own code in huge pages, where it gives them to files' pages on asking. A frame
/// runs code from all over the program, whose pages have mostly gone cold since the last frame, as the heap's have.
/// The program's file must start its code on a huge page and pad it out to one (as `gorvane` is linked); the code's
/// first and last huge page are otherwise left as they are. Gives how many bytes are held so.
std::size_t holdTheCodeInHugePages();

}  // namespace gorvane
