#pragma once

#include "platform/base/Signal.h"

namespace gorvane {

/// The change signal of records, countdowns and logic classes. One that carries arguments is a `Signal<Args...>`.
using Updater = Signal<>;

}  // namespace gorvane
