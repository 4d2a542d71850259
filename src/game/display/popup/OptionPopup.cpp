#include "game/display/popup/OptionPopup.h"

#include "client/InitData.h"
#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/control/OptionControl.h"
#include "game/display/Screen.h"
#include "game/display/popup/RecomPopup.h"
#include "game/display/popup/base/PasswordPopup.h"
#include "game/logic/GameServer.h"
#include "game/logic/QuestLogic.h"
#include "platform/services/Desktop.h"

namespace gorvane {
namespace {

bool korean() {
    return L::l == "ko";
}

bool hasPortalAccount() {
    return !GameServer::client_afreeca_id.empty();
}

void openLink(const std::string& address, const std::string& title) {
    // The web view can show no mail.
    if (!GameData::prop.mobile() || address.starts_with("mailto:")) return Desktop::open(address);
    InterDevice::call_webview.updateWithParam(address, title, {});
}

void openCommunity() {
    openLink(korean() ? Setting::COMMUNITY_URL : Setting::SOCIAL_PAGE_URL, "커뮤니티");
}

void openHelp() {
    openLink(korean() ? Setting::HELP_URL : Setting::SOCIAL_PAGE_URL, "도움말");
}

void openInquiry() {
    const std::string name = percentEncode(GameData::player.name);
    if (korean()) {
        openLink(cat(Setting::SUPPORT_SITE_URL, "?user_app_id=", GameData::player.id, "&user_name=", name), "게임문의");
    } else if (L::l == "en") {
        openLink(cat("mailto:", Setting::SUPPORT_MAIL, "?subject=(", name, ") Quelmarch Game Inquery"), "게임문의");
    }
}

void logout() {
    if (korean()) return GameServer::gotoLogout();
    InterDevice::call_googlegames_signout.update();
    GameServer::endRunWith(L::g("UI_TEXT.POPUP_OPTION.LOGOUT_DONE"));
}

void askWithdrawal() {
    const std::string code = toText(Numeric::random(1000, 9999));
    PopupControl::open<PasswordPopup>(L::g("UI_TEXT.POPUP_WITHDRAW.ENTER_PASS", code),
                                      L::g("UI_TEXT.POPUP_WITHDRAW.WITHDRAW_NOTICE"),
                                      L::g("UI_TEXT.POPUP_WITHDRAW.WITHDRAW_DO", escapeHtml(GameData::player.name)),
                                      code, L::g("UI_TEXT.POPUP_WITHDRAW.BTN_WITHDRAW_DO"), &GameServer::unregister);
}

void openReferral() {
    if (!hasPortalAccount()) return tell("UI_TEXT.POPUP_OPTION.NEED_LOGIN");
    PopupControl::open<RecomPopup>();
}

}  // namespace

OptionPopup::OptionPopup() : Popup("OptionPopup") {
    onTap("mc_mfx", &OptionControl::toggleEfx);
    onTap("mc_music", &OptionControl::toggleBgm);
    onTap("mc_push_war", &OptionControl::togglePushWar);
    onTap("mc_push_event", &OptionControl::togglePushEvent);
    onTap("btn_community", &openCommunity);
    onTap("btn_help", &openHelp);
    onTap("btn_report", &openInquiry);
    onTap("btn_logout", [] { ask(L::g("UI_TEXT.POPUP_OPTION.LOGOUT_DO"), &logout); });
    onTap("btn_sec_game", &askWithdrawal);
    onTap("btn_recom", &openReferral);
    onTap("btn_close", &OptionPopup::closePopup);

    setData();
    listen(OptionControl::updater, &OptionPopup::setData);
    listen(OptionControl::user_prop_updater, &OptionPopup::setData);

    InterDevice::back_facebook_is_session_open.register_({this, [](bool open) { GameData::fb_open = open; }});
    InterDevice::call_facebook_is_session_open.update();
    QuestLogic::fbConnectReachCheck();
}

void OptionPopup::setData() {
    const auto show_switch = [this](const char* name, bool on) { setFrame(name, on ? 1 : 2); };
    show_switch("mc_mfx", OptionControl::efx_on());
    show_switch("mc_music", OptionControl::bgm_on());
    show_switch("mc_push_war", OptionControl::push_war);
    show_switch("mc_push_event", OptionControl::push_event);
    setText("text_version", "VERSION ", GameData::prop.version);

    const bool signed_in = korean() ? hasPortalAccount() : GameServer::google_is_login;
    show("btn_logout", signed_in);
    show("mc_logout_disable", !signed_in);
}

}  // namespace gorvane
