#pragma once

#include "platform/display/ClipLibrary.h"

namespace gorvane {

/// Base of the short notices that unfold, stand and fade. Its clip is drawn around its origin.
class Toast : public Clip {
public:
    using Clip::Clip;
};

using ToastPtr = std::shared_ptr<Toast>;

}  // namespace gorvane
