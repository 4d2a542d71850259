/*
 * Takes the player from the server list to a running game, and handles registration, logout and
 * the end of a run. `preLogin` sets the server addresses; the device login then checks the version
 * and loads the libraries and the reference pages side by side; the user login fills `GameData`
 * and starts the quest list. The callers' follow-ups wait in `device_done` and `user_done`,
 * because the last step to finish reports through `libraryCompleted`, the page queue or
 * `questCompleted`. Problems that rule out playing go through `endRunWith`.
 */
#include "game/logic/GameServer.h"

#include <utility>

#include "client/InitData.h"
#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/common/net/ChatComm.h"
#include "game/common/net/Comm.h"
#include "game/common/net/XmlQueueLoader.h"
#include "game/control/Dialogs.h"
#include "game/control/MessageControl.h"
#include "game/control/OptionControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/Value.h"
#include "game/data/define/ConstString.h"
#include "game/data/model/EventModel.h"
#include "game/display/page/pop/IntroPage.h"
#include "game/display/popup/base/ChoicePopup.h"
#include "game/display/popup/base/NoticePopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/ExternalLibrary.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/MarketLogic.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Renew.h"
#include "platform/net/Http.h"
#include "platform/services/Desktop.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

// One slot for each login step: a second login of the same kind replaces the follow-up of the
// first.
Callback<> device_done;
Callback<> user_done;

/// Of the asset libraries and the reference pages, how many of the two are still loading.
int completed_count = 0;

/// The device's ids, which are the account's credential, before the other parameters.
Params withDeviceIds(const Params& others = {}) {
    // The ids go in front and the others keep their order behind them.
    Params params{{"uid1", GameData::prop.uid1}, {"uid2", GameData::prop.uid2}};
    params.insert(params.end(), others.begin(), others.end());
    return params;
}

// The server list.

void serverListLoaded(const HttpResult& result, const Callback<>& done) {
    // A failed transfer is turned into an empty document, so that it takes the same way out as an
    // answer that cannot be parsed. The notice says that the login server is under maintenance.
    const Xml answer = result.ok ? Xml::parse(result.body) : Xml();
    if (!answer || !MessageControl::checkMessage(answer, true)) {
        return GameServer::endRunWith("로그인 서버 점검 중입니다");
    }

    const Xml server = answer.child("server_list").child("server");
    // Only a status of 1 lets the login go on. Otherwise the server's own message is shown, or, if
    // it is empty, a built-in one about maintenance.
    if (server.integer("status") != 1) {
        const std::string message = server.text("message");
        return GameServer::endRunWith(message.empty() ? "서버 점검 중 입니다" : message);
    }
    // Both base addresses are built from the one host that the list names. They are set before
    // `done`, so that the next step finds them in place.
    GameData::prop.xml_url = cat("http://", server.text("url"), "/game/");
    GameData::prop.res_url = cat("http://", server.text("url"), "/resource/");
    GameServer::server_group = server.integer("group");
    GameServer::server_seq = server.integer("seq");
    done();
}

// The device login.

void completedCheck() {
    // Counts 2, 1, 0, and the second report runs the follow-up, whichever side it comes from. A
    // third report would make it -1 and run nothing.
    if (--completed_count == 0) device_done();
}

void loadModel() {
    XmlQueueLoader queue;
    queue.addItem("model/BuildModelList", &GameData::buildBaseLoaded);
    queue.addItem("model/CardLevelModelList", &GameData::heroLevelModelBaseLoaded);
    queue.addItem("model/ResearchModelList", &GameData::researchBaseLoaded);
    queue.addItem("model/ResearchNumModelList", &GameData::researchNumLoaded);
    queue.addItem("model/CashItemModelList", &GameData::cashItemBaseLoaded);
    queue.addItem("model/HeroModelList", &GameData::heroModelLoaded);
    queue.addItem("model/EquipModelList", &GameData::equipModelLoaded);
    queue.addItem("model/DungeonModelList", &GameData::dungeonBaseLoaded);
    queue.addItem("model/DungeonEventModel", &GameData::eventDungeonBaseLoaded);
    queue.addItem("model/WarRewardModelList", &GameData::guildwarRewardLoaded);
    // The whole queue counts as one report, however many pages it holds. A failure ends the run
    // with its reason, and `completed_count` then does not reach 0.
    queue.startLoading(&completedCheck, [](const std::string& why) {
        GameServer::endRunWith(L::g("UI_TEXT.PAGE_MAIN.LOGIN_FAIL") + why);
    });
}

void showBan(const Xml& answer) {
    // The server's seconds become milliseconds here. Read as a real, because a time such as
    // 1,700,000,000 times 1000 does not fit in 32 bits.
    const DateTime::Local end = DateTime::local(answer.real("ban_until") * 1000);
    GameServer::endRunWith(cat(answer.text("ban_message"), "\n[~", end.year, "/", end.month, "/", end.day, " ",
                               end.hour, ":", end.minute, "]"));
}

void takeTradeSettings(const Xml& answer) {
    GameData::trade_item_enable = answer.integer("trade_item_enable") == 1;
    GameData::trade_item_auth_url = answer.text("trade_item_auth_url");
    GameData::trade_item_game_key = answer.text("trade_item_game_key");
    GameData::trade_item_reg_chk_url = answer.text("trade_item_reg_check_url");
    GameData::trade_item_url = answer.text("trade_item_url");
}

void deviceLogined(const Xml& answer, const Callback<>& outdated) {
    if (answer.has("ban_until")) showBan(answer);
    GameServer::notice_page = answer.text("notice_page");
    GameServer::event_page_raw = answer.has("event_page") ? answer.text("event_page") : Setting::DEFAULT_EVENT_PAGE;
    GameServer::update_link = answer.text("link");
    GameData::guildwar_time = answer.text("guildwar_time");
    GameData::arena_time = answer.text("arena_time");
    // The pages and the update link are stored above this check, since an outdated client still
    // needs them: `tryUpdateLink` opens that link. Everything below is for a client that may go
    // on.
    if (!GameServer::checkVersion(GameData::prop.version, answer.text("version"))) return outdated();

    GameData::battle_notice = answer.text("battle_notice");
    Value::init(answer);
    ChatComm::init(answer.text("chat_server"));
    takeTradeSettings(answer);

    // Set before either load starts, because each of them counts it down when it is done. Anything
    // else that the login has to wait for must raise this number and call `completedCheck` once.
    completed_count = 2;
    ExternalLibrary::init(GameData::prop.library_url);
    loadModel();
}

void sendDeviceLogin(const std::string& page, Callback<> done, Callback<> outdated) {
    // Kept in a static because it runs long after this answer, while `outdated` is needed only by
    // the answer's handler and travels in its closure.
    device_done = std::move(done);
    // Shows that authentication failed, with the reason, and calls neither follow-up.
    const auto failed = [](const std::string& why) { showMessage("인증 실패\n" + why); };
    Comm::request(page, [outdated](const Xml& answer) { deviceLogined(answer, outdated); },
                  withDeviceIds({{"version", GameData::prop.version}, {"provider", GameData::prop.provider}}),
                  {.check = true, .failed = failed});
}

// The user login.

void processUserLogined(const Xml& answer) {
    GameData::town_effect.setData(answer.child("town_effect"));
    // Must come before the player's id and level are read further down, for the services and the
    // event page.
    GameData::updatePlayerForStart(answer);
    GuildLogic::updateGuildData(answer);
    GameData::event.setData(answer.child("event"));
    // Starts the last step of the user login. `user_done` is not called here but by
    // `questCompleted`.
    QuestLogic::loadQuestList();
    OptionControl::setUserProp(answer.child("user_prop"));
    GameData::init();
    MarketLogic::init();
    // Without the element the earlier value stays; the same holds for `is_platform`.
    if (answer.has("platform_uid")) MarketLogic::naver_uid = answer.text("platform_uid");
    if (answer.has("is_platform")) GameServer::is_platform = answer.integer("is_platform") == 1;

    const Player& player = GameData::player;
    InterDevice::call_tapjoy_setdata.updateWithParam("user_id", toText(player.id));
    InterDevice::call_tapjoy_setdata.updateWithParam("user_level", toText(player.level));
    InterDevice::call_tapjoy_setdata.updateWithParam("provider", GameData::prop.provider);

    const std::string& base = GameServer::event_page_raw;
    // The id is joined with "?" or, if the address already has a query, with "&": for player 7,
    // "page" becomes "page?playerId=7" and "page?x=1" becomes "page?x=1&playerId=7". It starts
    // from the raw address each time, so that a second login does not add a second id.
    GameServer::event_page = cat(base, base.find('?') == std::string::npos ? "?" : "&", "playerId=", player.id);
}

void userLogined(const Xml& answer) {
    // The comparison of the two ids below is made for Korean only; other languages go straight on.
    if (L::l != "ko") return processUserLogined(answer);
    if (answer.has("afreeca_id")) GameServer::server_afreeca_id = answer.text("afreeca_id");
    if (GameServer::server_afreeca_id == GameServer::client_afreeca_id) return processUserLogined(answer);

    // The closure keeps the answer, because the player decides after this function has returned.
    // Until then nothing of the answer but the id has been taken over.
    const auto play_on = [answer] { processUserLogined(answer); };
    PopupControl::open<ChoicePopup>(L::g("UI_TEXT.PAGE_TITLE.LOGIN_NOT_MATCH"), play_on, &GameServer::gotoLogout,
                                    ChoicePopup::BackKey::ignored);
}

void sendUserLogin(const std::string& page, const Params& params, Callback<> done) {
    // Stored before the request goes out, so that it is in place whenever the quest list
    // completes.
    user_done = std::move(done);
    Comm::request(page, &userLogined, withDeviceIds(params), {.check = true, .failed = &GameServer::loginFailed});
}

// The account.

void chkNameReuslt(const Xml& answer) {
    // The request is sent without the `check` option, so the answer is checked here. Choosing a
    // god opens only if the check passes.
    if (MessageControl::checkMessage(answer)) PageControl::call("intro", &IntroPage::openGodSelect);
}

void registerPlayer(const Xml& answer) {
    // Heroes and items are in place before the game's start page is loaded.
    for (const Xml& hero : answer.rows("hero_list", "hero")) GameData::addHero(hero);
    for (const Xml& item : answer.rows("cash_item_list", "cash_item")) CashItemLogic::updateCashItem(item);
    GameData::updatePlayer(answer);
    PageControl::unloadByKey("god_select");
    PageControl::load("game_start");
}

void updateNameLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    PageControl::unloadByKey("intro");
    PageControl::load("frame");
}

void unregisterLoaded() {
    (L::l == "ko" ? InterDevice::call_naver_unregister : InterDevice::call_googlegames_signout).update();
    // Reached only when the server has answered, so a withdrawal is not announced before that.
    GameServer::endRunWith(L::g("UI_TEXT.PAGE_MAIN.WITHDRAW_DONE"));
}

}  // namespace

void GameServer::preLogin(const std::string& url, Callback<> done) {
    Http::get(url, [done](const HttpResult& result) { serverListLoaded(result, done); });
}

void GameServer::deviceLogin2(Callback<> done, Callback<> outdated) {
    // Differs from `deviceLogin` only in the page that it asks.
    sendDeviceLogin("auth/DeviceLogin2", std::move(done), std::move(outdated));
}

void GameServer::deviceLogin(Callback<> done, Callback<> outdated) {
    sendDeviceLogin("auth/DeviceLogin", std::move(done), std::move(outdated));
}

void GameServer::libraryCompleted() {
    completedCheck();
}

void GameServer::userLogin2(Callback<> done, const std::optional<std::string>& user_data) {
    Params params{{"provider", GameData::prop.provider}};
    // The platform's name is sent only together with its user data; without them the request
    // carries just the ids and the provider.
    if (user_data) params.insert(params.end(), {{"platform", "googlegames"}, {"user_data", *user_data}});
    sendUserLogin("auth/UserLogin2", params, std::move(done));
}

void GameServer::userLogin(Callback<> done) {
    sendUserLogin("auth/UserLogin", {}, std::move(done));
}

void GameServer::questCompleted() {
    user_done();
}

void GameServer::loginFailed(const std::string& why) {
    showMessage(L::g("UI_TEXT.PAGE_MAIN.LOGIN_FAIL") + why);
}

// Tells whether the client is new enough. Parts are compared as numbers from the left, and the
// first difference decides: client 1.10.0 against server 1.9.5 passes, since 10 is more than 9,
// and 1.9.9 against 2.0.0 does not.
bool GameServer::checkVersion(std::string_view client, std::string_view server) {
    constexpr std::size_t PARTS = 3;
    auto ours = split(client, '.');
    auto theirs = split(server, '.');
    // Exactly three parts are compared: missing ones are filled with empty text, and a fourth is
    // cut off.
    ours.resize(PARTS);
    theirs.resize(PARTS);
    for (std::size_t i = 0; i < PARTS; ++i) {
        if (toInt(ours[i]) != toInt(theirs[i])) return toInt(ours[i]) > toInt(theirs[i]);
    }
    return ours == theirs;
}

void GameServer::tryUpdateLink() {
    // The link is empty until a device login has answered, and then nothing is opened.
    if (!update_link.empty()) Desktop::open(update_link);
}

void GameServer::chkUserName(const std::string& name) {
    Comm::request("auth/doChkName", &chkNameReuslt, {{"name", name}}, {.loading = Loading::shown});
}

void GameServer::doRegister(const std::string& name, int god_type) {
    Comm::action("auth/doRegister", &registerPlayer, {{"name", name}, {"god_type", god_type}});
}

void GameServer::updateName(const std::string& name) {
    Comm::action("player/doUpdateName", &updateNameLoaded, {{"name", name}});
}

void GameServer::gotoLogout() {
    // The run ends without waiting for this answer, so no handler is given.
    Comm::request("auth/PlatformLogout", {});
    // Clears the stored agreement, as `unregister` does too.
    OptionControl::save(ConstString::agree_var_name, false);
    InterDevice::call_naver_logout.update();
    endRunWith(L::g("UI_TEXT.POPUP_OPTION.LOGOUT_DONE"));
}

void GameServer::unregister() {
    Comm::action("auth/unregisterUser", &unregisterLoaded, withDeviceIds());
    OptionControl::save(ConstString::agree_var_name, false);
}

void GameServer::endRunWith(const std::string& notice) {
    // The shutdown hangs on the notice's callback, so the player gets to read the reason first.
    // The function itself returns at once, and callers must return after it if they are not to go
    // on.
    PopupControl::open<NoticePopup>(notice, [] { InterDevice::goto_shutdown.update(); });
}

void GameServer::reset() {
    renew(update_link, notice_page, event_page_raw, event_page, server_group, server_seq, server_afreeca_id,
          client_afreeca_id, google_is_login);
    // Set by hand, because its starting value is true and not the default of a bool.
    is_platform = true;
    renew(device_done, user_done, completed_count);
}

}  // namespace gorvane
