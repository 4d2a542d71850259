#pragma once

namespace gorvane {

/// The English texts, joined by the build from assets/strings.
extern const char* const STRING_TABLE;

}  // namespace gorvane
