#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// What both title pages share: the way to the device login, and the way on once the user is logged in.
class LoginPage : public Page {
public:
    using Page::Page;

protected:
    /// Shows the loading indicator and the version, asks the server list if there is one, then calls `deviceLogin`.
    void connect();
    virtual void deviceLogin() = 0;

    /// Fades the picture out and gives way to the town, or for a new player to the intro.
    void leave();

private:
    void serverKnown();
    void gotoStart();
};

}  // namespace gorvane
