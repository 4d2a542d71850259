#pragma once

#include "platform/display/ClipLibrary.h"

namespace gorvane {

/// Base of the short notices that unfold, stand and fade. Its clip is drawn around its origin.
class Toast : public Clip {
public:
    using Clip::Clip;
};

using ToastPtr = std::shared_ptr<Toast>;

/// A new toast, filled by its `setData`.
template <class Kind, class... Args>
ToastPtr makeToast(const Args&... args) {
    auto toast = std::make_shared<Kind>();
    toast->setData(args...);
    return toast;
}

}  // namespace gorvane
