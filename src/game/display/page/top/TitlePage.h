#pragma once

#include <optional>
#include <string>

#include "game/display/page/top/LoginPage.h"

namespace gorvane {

/// The Korean title, which asks for the terms and the portal login, and logs in on a tap.
class TitlePage : public LoginPage {
public:
    TitlePage();

    void pageIn() override;
    /// Offers the new version. The login goes no further.
    void gotoTryUpdate();

private:
    using MaybeText = std::optional<std::string>;

    void playOpening();
    void deviceLogin() override;
    void deviceComplete();
    void tokenChecked(const std::string& validity);
    void userInfoLoaded(const std::string& state, const MaybeText& data, const MaybeText& extra);
    void portalLogin();
    void portalLogined(const std::string& state, const MaybeText& data, const MaybeText& extra);
    void portalRegistered(bool success);
    void showLoginButtons(bool shown);
    void showStartSign();
    void onPageTap();
    void login();

    bool need_update_ = false;
    bool device_completed_ = false;
    /// A user login is under way.
    bool block_ = false;
};

}  // namespace gorvane
