#pragma once

namespace gorvane {

/// The processor time of the calling thread in milliseconds, which a busy machine does not stretch.
double threadMs();

}  // namespace gorvane
