#pragma once

#include <optional>

#include "platform/display/ClipLibrary.h"

namespace gorvane {

/// Base of every dialog. Closing it ends its listeners, signals and delayed calls; it may close inside its own handler
/// and go on to the end of it.
class Popup : public Clip {
public:
    using Clip::Clip;

    /// Where it stands; centred in a direction for which none is given.
    std::optional<double> fix_x;
    std::optional<double> fix_y;
    std::string transition = "none";
    /// Set by the popup stack.
    Callback<Popup&> close_function;

    virtual void closePopup();
    virtual void onBackButton() { closePopup(); }

protected:
    /// Closes the dialog, then calls back.
    void closeThen(const Callback<>& callback);
};

using PopupPtr = std::shared_ptr<Popup>;

}  // namespace gorvane
