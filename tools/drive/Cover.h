#pragma once

#include <memory>

namespace gorvane {

/// Another program's window over the whole screen of the X display that `DISPLAY` names, as when the player brings
/// another app to the front. It is placed and raised by itself, whether or not a window manager runs.
class Cover {
public:
    Cover();
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    /// False when there is no X display to cover.
    bool shown() const { return link_ != nullptr; }

private:
    struct Link;
    std::unique_ptr<Link> link_;
};

}  // namespace gorvane
