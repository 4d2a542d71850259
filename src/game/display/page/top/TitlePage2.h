#pragma once

#include <optional>
#include <string>

#include "game/display/page/top/LoginPage.h"

namespace gorvane {

/// The English title, which logs in by itself and leads on to the town, or for a new player to the intro.
class TitlePage2 : public LoginPage {
public:
    TitlePage2();

    void pageIn() override;
    /// Offers the new version. The login goes no further.
    void gotoTryUpdate();

private:
    void fadeIn();
    void deviceLogin() override;
    void deviceComplete();
    void googlegames_sign();
    void googlegamesLogined(bool success, const std::optional<std::string>& user_data);
    void login(const std::optional<std::string>& user_data);
    void userComplete();

    bool need_update_ = false;
};

}  // namespace gorvane
