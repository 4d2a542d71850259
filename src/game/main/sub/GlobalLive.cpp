/*
 * Completes init_data_, prepares settings, texts and plug-ins, then fills the stage and starts the
 * game. The constructor does this in one run, after DeviceMain and Android have supplied the
 * version and the ids. The call to start comes last because it passes init_data_ on to
 * GameMain::init.
 */
#include "game/main/sub/GlobalLive.h"

#include <string>

#include "game/GameMain.h"
#include "game/Setting.h"
#include "game/client/Device.h"
#include "game/client/display/WebView.h"
#include "game/client/plugin/Afreeca.h"
#include "game/client/plugin/Google.h"
#include "game/client/plugin/GooglePlayGames.h"
#include "game/client/plugin/Tapjoy.h"
#include "game/common/InterDevice.h"
#include "game/main/StringTable.h"
#include "platform/base/Resources.h"
#include "platform/display/Stage.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

constexpr const char* PROVIDER = "global_googleplay";

}  // namespace

GlobalLive::GlobalLive(const LaunchOptions& options) : Android(options) {
    GameMain::loadArt();
    Setting::load(applicationPath("resource/data/settings.json"));
    if (!options.config.empty()) Setting::load(options.config);

    // Both spellings of a server lead to the same place: "host/a" and "host/a/" each give
    // "host/a/game/" and "host/a/resource/".
    const std::string root = options.server.ends_with('/') ? options.server : options.server + "/";
    init_data_.provider = options.provider.empty() ? PROVIDER : options.provider;
    init_data_.xml_url = root + "game/";
    init_data_.res_url = root + "resource/";
    init_data_.pre_login_url = options.pre_login;

    // There is no Korean table: "ko" takes its own paths through the code, with the English texts.
    L::setL(options.lang, STRING_TABLE);

    Tapjoy::init();
    Google::init();
    GooglePlayGames::init();
    Afreeca::init(true);
    // Called here and not in a base constructor, where the virtual call would not yet reach this
    // class's start.
    start();
}

void GlobalLive::start() {
    GameMain& game = Stage::root().add<GameMain>();
    WebView& web_view = Stage::root().add<WebView>();
    InterDevice::call_webview.register_({&web_view, &WebView::show});
    // The hook holds a reference to the web view on the stage, so it must not be called once that
    // view is gone.
    Device::overlay_back_key = [&web_view] { return web_view.onBackButton(); };
    // Untouchable, so that the cover takes no touches meant for the game or the web view.
    Stage::root().add<Clip>("DocumentCover").touchable = false;
    Loop::runEvent([&] { game.init(init_data_); });
}

}  // namespace gorvane
