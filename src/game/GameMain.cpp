#include "game/GameMain.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/common/InterDevice.h"
#include "game/control/Dialogs.h"
#include "game/control/EffectControl.h"
#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/control/ToastControl.h"
#include "game/display/Screen.h"
#include "game/display/popup/GameEndPopup.h"
#include "game/logic/TutorialLogic.h"
#include "platform/base/Resources.h"

namespace gorvane {
namespace {

void routeBackKey() {
    if (PopupControl::isPopupOn()) return PopupControl::onBackButton();
    if (!PageControl::onBackButton()) PopupControl::open<GameEndPopup>();
}

}  // namespace

void GameMain::loadArt() {
    if (ClipLibrary::has("Cover")) return;
    const std::string path = applicationPath("resource/Main.lib");
    if (!ClipLibrary::load(path)) throw std::runtime_error(cat("The game's art could not be read from ", path, "."));
    ClipLibrary::setTranslator([](std::string_view key) { return L::g(key); });
}

void GameMain::init(const InitData& init_data) {
    m = this;
    GameData::prop = init_data;
    loadArt();

    OptionControl::init();
    PageControl::init(add<Container>());
    PopupControl::init(add<Container>(), ClipLibrary::make("game.resource.object.Cover"));
    EffectControl::effect_layer = &add<Container>();
    ToastControl::init(add<Container>());
    tutorial = &add<Container>();
    TutorialLogic::setMc(*tutorial);
    const ClipPtr loading_window = ClipLibrary::make("game.resource.object.LoadingWindow");
    addChild(loading_window);
    LoadingControl::init(loading_window);

    InterDevice::on_back_button.register_(&routeBackKey);
    InterDevice::on_activate.register_(&SoundControl::resume);
    InterDevice::on_deactivate.register_(&SoundControl::pause);
    PageControl::load(L::l == "en" ? "title2" : "title");
    if (OptionControl::uid1_unsaved) {
        tell("UI_TEXT.PAGE_TITLE.UID_UNSAVED");
    } else if (OptionControl::uid1_replaced) {
        tell("UI_TEXT.PAGE_TITLE.UID_REPLACED");
    }
}

void GameMain::fadeIn() {
    alpha = 0;
    Tween::to(*this, 12).alpha(1);
}

}  // namespace gorvane
