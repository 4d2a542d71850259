/*
 * Runs the login steps both titles share: connect asks for the server list, serverKnown passes on
 * the resource and request URLs, and deviceLogin hands over to the subclass, which ends with
 * leave.
 */
#include "game/display/page/top/LoginPage.h"

#include "client/InitData.h"
#include "game/GameMain.h"
#include "game/common/data/ImageResource.h"
#include "game/common/net/Comm.h"
#include "game/display/Screen.h"
#include "game/logic/GameServer.h"

namespace gorvane {

void LoginPage::connect() {
    show("loading");
    for (const char* part : {"btn_start", "btn_guest", "btn_naver", "text_build"}) hide(part);
    setText("text_version", GameData::prop.version);

    if (GameData::prop.pre_login_url.empty()) return serverKnown();
    GameServer::preLogin(GameData::prop.pre_login_url, {this, &LoginPage::serverKnown});
}

void LoginPage::serverKnown() {
    ImageResource::init(GameData::prop.res_url);
    Comm::init(GameData::prop.xml_url);
    deviceLogin();
}

void LoginPage::leave() {
    // A quick login may end before the fade-in has begun.
    Tween::stop(child("bg"));
    // Fade and wait are both 24 frames; change them together, or gotoStart comes too early or too
    // late.
    Tween::to(child("bg"), 24).alpha(0);
    after(24, &LoginPage::gotoStart);
}

void LoginPage::gotoStart() {
    // A copy, because the page that owns `key` is destroyed below.
    const std::string own_key = key;
    if (GameData::player.name.empty()) {
        PageControl::destroyPageByKey(own_key);
        PageControl::load("intro");
    } else {
        GameMain::m->fadeIn();
        PageControl::load("frame");
        PageControl::destroyPageByKey(own_key);
    }
}

}  // namespace gorvane
