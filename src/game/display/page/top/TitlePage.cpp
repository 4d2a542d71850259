/*
 * Leads from the opening animation through the device login and, for two providers, a portal check
 * to a start sign that waits for a tap. The portal is reached through InterDevice signals: a
 * handler is registered, the call is sent, and the handler unregisters itself when the answer
 * comes. A valid token leads to the user data, an invalid one to the login buttons. `block_` and
 * `device_completed_` decide whether a tap or a late answer still counts.
 */
#include "game/display/page/top/TitlePage.h"

#include "client/InitData.h"
#include "game/common/InterDevice.h"
#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/data/define/ConstString.h"
#include "game/display/Screen.h"
#include "game/display/popup/AgreePopup.h"
#include "game/logic/GameServer.h"
#include "game/logic/MarketLogic.h"

namespace gorvane {
namespace {

constexpr const char* SIGNED_IN_ELSEWHERE = "900";

// Without user data the id stays as it was.
void takePortalId(const std::optional<std::string>& user) {
    if (user) GameServer::client_afreeca_id = Json::parse(*user).member("USER_ID").text();
}

}  // namespace

const ClipClass<TitlePage> TITLE_PAGE("TitlePage");

TitlePage::TitlePage() : LoginPage("TitlePage") {
    onTap("", &TitlePage::onPageTap);
    onTap("btn_naver", &TitlePage::portalLogin);
    onTap("btn_guest", &TitlePage::login);
}

void TitlePage::pageIn() {
    block_ = false;
    playOpening();
    connect();
}

// `device_completed_` is set as well, since onPageTap ignores taps without it; this way each later
// tap offers the update again.
void TitlePage::gotoTryUpdate() {
    need_update_ = device_completed_ = true;
    showMessage("새로운 버전이 나왔습니다", &GameServer::tryUpdateLink);
}

void TitlePage::playOpening() {
    // Only alpha is touched here, while the login steps switch `visible`. The two are independent,
    // so an indicator shown early by connect still appears only at frame 60.
    for (const char* part : {"loading", "btn_start", "bg", "logo"}) child(part).alpha = 0;
    after(60, [this] {
        hide("splash_naver");
        child("loading").alpha = child("btn_start").alpha = 1;
    });
    // The picture fades in from frame 72 to 108, the logo from 84 to 120.
    Tween::to(child("bg"), 36).alpha(1).delay(72);
    Tween::to(child("logo"), 36).alpha(1).delay(84);
}

void TitlePage::deviceLogin() {
    device_completed_ = false;
    GameServer::deviceLogin({this, &TitlePage::deviceComplete}, {this, &TitlePage::gotoTryUpdate});
}

void TitlePage::deviceComplete() {
    device_completed_ = true;
    if (!OptionControl::getSO().flag(ConstString::agree_var_name)) PopupControl::open<AgreePopup>();

    const std::string& provider = GameData::prop.provider;
    // Other providers need no portal account and get the start sign at once.
    if (provider != "afreeca" && provider != "tstore") return showStartSign();
    // Registered before the call goes out, so that even an immediate answer finds its handler.
    InterDevice::back_naver_is_valid_token.register_({this, &TitlePage::tokenChecked});
    InterDevice::call_naver_is_valid_token.update();
}

void TitlePage::tokenChecked(const std::string& validity) {
    InterDevice::back_naver_is_valid_token.unregister({this, &TitlePage::tokenChecked});
    if (validity != "1") return showLoginButtons(true);
    InterDevice::back_naver_login.register_({this, &TitlePage::userInfoLoaded});
    InterDevice::call_afreeca_getuserinfo.update();
}

void TitlePage::userInfoLoaded(const std::string& state, const MaybeText& data, const MaybeText&) {
    InterDevice::back_naver_login.unregister({this, &TitlePage::userInfoLoaded});
    // This one error ends the run, after the saved agreement is withdrawn and the portal logged
    // out. Any other failure still leads to the start sign, just without a portal id.
    if (state == "error" && data == SIGNED_IN_ELSEWHERE) {
        OptionControl::save(ConstString::agree_var_name, false);
        InterDevice::call_naver_logout.update();
        return GameServer::endRunWith("다른 기기에서 로그인 하였습니다\n재실행후 다시 로그인해 주세요");
    }
    if (state == "success") takePortalId(data);
    showStartSign();
}

void TitlePage::portalLogin() {
    LoadingControl::startLoading();
    InterDevice::back_naver_login.registerOnce({this, &TitlePage::portalLogined});
    InterDevice::call_naver_login.update();
}

void TitlePage::portalLogined(const std::string& state, const MaybeText& data, const MaybeText& extra) {
    LoadingControl::endLoading();
    InterDevice::back_naver_login.unregister({this, &TitlePage::portalLogined});
    if (state == "success") {
        MarketLogic::naverLogin(data.value_or(""), {this, &TitlePage::portalRegistered});
        takePortalId(data);
    } else if (state == "cancel") {
        MarketLogic::callCancelPopup();
    } else if (state == "error") {
        MarketLogic::callErrorPopup(data.value_or(""), extra.value_or(""));
    }
}

void TitlePage::portalRegistered(bool success) {
    // Once login has set `block_`, a late answer must not bring the start sign back.
    if (!success || block_) return;
    showLoginButtons(false);
    showStartSign();
}

void TitlePage::showLoginButtons(bool shown) {
    show("btn_naver", shown);
    show("btn_guest", shown);
}

void TitlePage::showStartSign() {
    hide("loading");
    show("btn_start");
}

void TitlePage::onPageTap() {
    if (block_ || !device_completed_) return;
    if (need_update_) return gotoTryUpdate();
    // The sign's visibility doubles as the state "ready to log in": while the portal buttons are
    // offered instead, a tap on the page does nothing.
    if (child("btn_start").visible) login();
}

void TitlePage::login() {
    block_ = true;
    hide("btn_start");
    showLoginButtons(false);
    GameServer::userLogin({this, &TitlePage::leave});
}

}  // namespace gorvane
