/*
 * Logs in without a tap: after the device login, Google Play builds first try the games sign-in,
 * others go straight to the user login. A refused sign-in offers a choice between another try and
 * a login without user data. Both ways meet in login, which stops at the update offer if one is
 * due, and userComplete then leaves the page.
 */
#include "game/display/page/top/TitlePage2.h"

#include "client/InitData.h"
#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/display/Screen.h"
#include "game/display/popup/base/ChoicePopup.h"
#include "game/logic/GameServer.h"

namespace gorvane {

const ClipClass<TitlePage2> TITLE_PAGE2("TitlePage2");

TitlePage2::TitlePage2() : LoginPage("TitlePage2") {}

void TitlePage2::pageIn() {
    fadeIn();
    connect();
}

void TitlePage2::gotoTryUpdate() {
    need_update_ = true;
    showMessage(L::g("UI_TEXT.PAGE_TITLE.NEW_VERSION"), &GameServer::tryUpdateLink);
}

void TitlePage2::fadeIn() {
    for (const char* part : {"loading", "btn_start", "bg", "logo"}) child(part).alpha = 0;
    // The picture fades in over frames 15 to 51, the logo over 20 to 70; the loading sign appears
    // in between, at 36.
    Tween::to(child("bg"), 36).alpha(1).delay(15);
    Tween::to(child("logo"), 50).alpha(1).delay(20);
    after(36, [this] { child("loading").alpha = child("btn_start").alpha = 1; });
}

void TitlePage2::deviceLogin() {
    GameServer::deviceLogin2({this, &TitlePage2::deviceComplete}, {this, &TitlePage2::gotoTryUpdate});
}

void TitlePage2::deviceComplete() {
    if (GameData::prop.provider == "global_googleplay") return googlegames_sign();
    hide("loading");
    login(std::nullopt);
}

void TitlePage2::googlegames_sign() {
    // Each try registers the handler anew and googlegamesLogined removes it, so repeated tries
    // don't pile up handlers.
    InterDevice::back_googlegames_signin.register_({this, &TitlePage2::googlegamesLogined});
    InterDevice::call_googlegames_signin.update();
}

void TitlePage2::googlegamesLogined(bool success, const std::optional<std::string>& user_data) {
    InterDevice::back_googlegames_signin.unregister({this, &TitlePage2::googlegamesLogined});
    if (success) return login(user_data);
    PopupControl::open<ChoicePopup>("Login is cancelled.\nDo you want to try again?",
                                    Callback<>(this, &TitlePage2::googlegames_sign),
                                    Callback<>(this, [this] { login(std::nullopt); }), ChoicePopup::BackKey::cancels);
}

void TitlePage2::login(const std::optional<std::string>& user_data) {
    if (need_update_) return gotoTryUpdate();
    // Set only when user data came with the sign-in; a login without it leaves the flag alone.
    if (user_data) GameServer::google_is_login = true;
    GameServer::userLogin2({this, &TitlePage2::userComplete}, user_data);
}

void TitlePage2::userComplete() {
    InterDevice::call_googlegames_unlock_achievement.updateWithParam(Setting::ACHIEVEMENT_FIRST_LOGIN);
    leave();
}

}  // namespace gorvane
