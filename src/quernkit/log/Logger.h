#pragma once

#include <initializer_list>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Strings.h"

namespace gorvane {

/// Messages by level, each made of any texts and numbers with a TAB between them.
class Logger {
public:
    enum Level { FATAL = 1, ERROR, WARN, INFO, DEBUG };

    static inline int logging_level = DEBUG;
    /// "trace" for the debug output, "function" for the sink given to `func`; anything else drops every message.
    static inline std::string output = "trace";

    static void func(Callback<const std::string&> sink);

    static void fatal(const auto&... values) { log(FATAL, {toText(values)...}); }
    static void error(const auto&... values) { log(ERROR, {toText(values)...}); }
    static void warn(const auto&... values) { log(WARN, {toText(values)...}); }
    static void info(const auto&... values) { log(INFO, {toText(values)...}); }
    static void debug(const auto&... values) { log(DEBUG, {toText(values)...}); }

private:
    static void log(Level level, std::initializer_list<std::string> values);
};

}  // namespace gorvane
