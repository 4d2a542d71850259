/*
 * Fills init_data_ with the phone's ids and hooks push start-up and redrawing to device events,
 * all during construction, so that the ids are there before a derived class hands init_data_ to
 * the game.
 */
#include "game/main/Android.h"

#include <optional>
#include <string>

#include "ane/VarnholtAne.h"
#include "game/client/plugin/Pushwoosh.h"
#include "game/common/InterDevice.h"
#include "game/control/OptionControl.h"
#include "platform/loop/Application.h"

namespace gorvane {
namespace {

/// The native side has three ways of saying that it has no such id; all become "".
std::string idFrom(const std::optional<std::string>& native) {
    // An empty optional is unequal to "null" and so reaches value_or.
    return native == "null" ? "" : native.value_or("");
}

}  // namespace

Android::Android(const LaunchOptions& options) : DeviceMain(options) {
    VarnholtAne& ane = VarnholtAne::getInstance();
    std::string& uid1 = init_data_.uid1;
    uid1 = idFrom(ane.util_getUDID());
    // Each further source is asked only while uid1 is still empty; uid2 has no such substitute and
    // may stay "".
    if (uid1.empty()) uid1 = idFrom(ane.util_getIMEI());
    if (uid1.empty()) uid1 = OptionControl::getUid1();
    init_data_.uid2 = idFrom(ane.util_getAccount());

    InterDevice::lib_init.register_(&Pushwoosh::init);
    InterDevice::on_activate.register_(&Application::redrawAll);
}

void Android::end() {
    VarnholtAne::getInstance().flurry_end();
}

}  // namespace gorvane
