#include "platform/base/Trace.h"

#include <cstdio>
#include <utility>

namespace gorvane {
namespace {

std::function<void(std::string_view)> redirection;

}  // namespace

void trace(std::string_view line) {
    if (redirection) return redirection(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void redirectTrace(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

}  // namespace gorvane
