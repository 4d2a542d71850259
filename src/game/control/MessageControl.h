#pragma once

#include "platform/base/Callback.h"
#include "platform/data/Xml.h"

namespace gorvane {

/// The convention by which the server refuses: a `message` with a code and a `type` of 2 or more.
class MessageControl {
public:
    /// True when the answer may be applied. A refusal is shown in a dialog, whose button calls `ok`, unless `silent`.
    static bool checkMessage(const Xml& answer, bool silent = false, Callback<> ok = {});
};

}  // namespace gorvane
