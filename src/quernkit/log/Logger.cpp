/*
 * Filters messages by level, joins their values and passes them to the trace or to a stored sink,
 * as `output` says at that moment.
 */
#include "quernkit/log/Logger.h"

#include <utility>

#include "platform/base/Trace.h"

namespace gorvane {
namespace {

Callback<const std::string&> sink_function;

}  // namespace

void Logger::func(Callback<const std::string&> sink) {
    sink_function = std::move(sink);
}

void Logger::log(Level level, std::initializer_list<std::string> values) {
    // Higher numbers are less severe: at WARN, 3, an INFO message, 4, is dropped.
    if (level > logging_level) return;
    const std::string message = join(values, "\t");
    if (output == "trace") trace(message);
    if (output == "function") sink_function(message);
}

}  // namespace gorvane
