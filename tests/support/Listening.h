#pragma once

#include "platform/base/Lifetime.h"

namespace gorvane {

/// The owner of what a test registers on the client's signals, which outlive the test: `{&listening, [&] {...}}`
/// lapses with the test instead of calling into it once it has ended.
struct Listening : Lifetime {};

}  // namespace gorvane
