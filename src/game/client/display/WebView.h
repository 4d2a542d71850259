#pragma once

#include <memory>
#include <string>

#include "platform/clips/Clip.h"

namespace gorvane {

class Browser;

/// The overlay that shows a web page over the whole game, under a band with a back and a close button.
class WebView : public Clip {
public:
    WebView();

    /// `done` is called when the player closes the overlay. While it is open, the page and `done` are replaced.
    /// The title is not displayed.
    void show(const std::string& url, const std::string& title = "", const Callback<>& done = {});
    /// Closes the overlay as its close button does. False when it is not open.
    bool onBackButton();

private:
    void goBack();
    void close();

    std::shared_ptr<Browser> browser_;
    Callback<> done_;
};

}  // namespace gorvane
