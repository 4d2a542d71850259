#include "platform/base/Trace.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace gorvane {
namespace {

std::function<void(std::string_view)> redirection;

}  // namespace

void trace(std::string_view line) {
    if (redirection) return redirection(line);
    // One write of the whole line: formatting for an unbuffered stream costs more than the line.
    std::string whole(line);
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void redirectTrace(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

std::string whatWasThrown() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace gorvane
