#pragma once

#include <optional>
#include <string>

#include "game/display/Page.h"

namespace gorvane {

/// The English title, which logs in by itself and leads on to the town, or for a new player to the intro.
class TitlePage2 : public Page {
public:
    TitlePage2();

    void pageIn() override;
    /// Offers the new version. The login goes no further.
    void gotoTryUpdate();

private:
    void fadeIn();
    void deviceLogin();
    void deviceComplete();
    void googlegames_sign();
    void googlegamesLogined(bool success, const std::optional<std::string>& user_data);
    void login(const std::optional<std::string>& user_data);
    void userComplete();
    void gotoStart();

    bool need_update_ = false;
};

}  // namespace gorvane
