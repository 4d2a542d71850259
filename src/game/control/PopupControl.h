#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/display/Popup.h"

namespace gorvane {

/// The stack of open dialogs, with a cover between the top one and everything beneath it.
class PopupControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(Container& layer, DisplayPtr cover);

    /// Makes a dialog and opens it.
    template <class T, class... Args>
    static std::shared_ptr<T> open(Args&&... args) {
        auto popup = std::make_shared<T>(std::forward<Args>(args)...);
        addPopup(popup);
        return popup;
    }

    static void addPopup(PopupPtr popup, bool no_cover = false);
    /// Opens a full-screen dialog at (0, 0), locked or not.
    static void addPopupRanking(PopupPtr popup, bool no_cover = false);

    /// Takes a dialog out wherever it stands; one that is not open changes nothing.
    static void removePopup(Popup& popup);
    /// Closes every dialog, from the top down.
    static void removePopup();

    static bool isPopupOn() { return !popups().empty(); }
    /// Bottom to top.
    static const std::vector<PopupPtr>& popups();
    static void onBackButton();

    /// Makes `addPopup` wait until `release`.
    static void lock();
    static void release();
};

}  // namespace gorvane
