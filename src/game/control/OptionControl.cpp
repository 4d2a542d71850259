/*
 * Holds the sound and push switches and the device id. A sound switch is set in SoundControl
 * first, and the state that results is then written to the store. A push switch is only requested
 * from the server and changes when the answer arrives through setUserProp. getSO opens the store
 * on demand while save does not, so init, by reading the saved sound switches, also makes later
 * saves take effect.
 */
#include "game/control/OptionControl.h"

#include <optional>
#include <set>
#include <utility>

#include "game/common/net/Comm.h"
#include "platform/base/Renew.h"
#include "quernkit/misc/Uid.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

std::optional<KeyValueStore> store;

void switchEfx(bool on) {
    on ? SoundControl::unmuteEfx() : SoundControl::muteEfx();
}

void switchBgm(bool on) {
    on ? SoundControl::unmuteBgm() : SoundControl::muteBgm();
}

void requestPushSwitch(const char* kind, bool on) {
    const auto answered = [](const Xml& answer) { OptionControl::setUserProp(answer.child("user_prop")); };
    // The answer is not checked for a refusal; one without user_prop simply leaves the switches as
    // they were.
    Comm::request("auth/updateProp", answered, {{"type1", "push"}, {"type2", kind}, {"value", on ? 1 : 0}},
                  {.loading = Loading::shown});
}

}  // namespace

const KeyValueStore& OptionControl::getSO() {
    // The device id is the account's credential, so it is kept twice.
    if (!store) store.emplace("gorvane", std::set<std::string>{"uid1"});
    return *store;
}

void OptionControl::save(const std::string& key, KeyValueStore::Value value) {
    if (store) store->set(key, std::move(value));
}

void OptionControl::init() {
    // Sound starts switched on when nothing has been stored yet.
    switchEfx(getSO().flag("efx", true));
    switchBgm(getSO().flag("bgm", true));
}

std::string OptionControl::getUid1() {
    // Going through getSO also opens the store, which the direct uses of it below depend on.
    if (!getSO().text("uid1").empty()) return getSO().text("uid1");
    // Another client may be starting on the same folder for the first time too; the id that either writes first holds.
    uid1_unsaved = !store->setOnce("uid1", Uid::createUID());
    uid1_replaced = store->foundDamaged();
    // Reads the store again instead of returning the id just generated, which may have lost to one
    // written first by another client.
    return getSO().text("uid1");
}

bool OptionControl::efx_on() {
    return SoundControl::efx_on;
}

bool OptionControl::bgm_on() {
    return SoundControl::bgm_on;
}

void OptionControl::toggleEfx() {
    // Comes before the switch, while effects are still on if they are about to be turned off.
    SoundControl::play("option_onoff");
    switchEfx(!efx_on());
    save("efx", efx_on());
    updater.update();
}

void OptionControl::toggleBgm() {
    SoundControl::play("option_onoff");
    switchBgm(!bgm_on());
    save("bgm", bgm_on());
    updater.update();
}

void OptionControl::setUserProp(const Xml& user_prop) {
    if (!user_prop) return;
    // Position 1 is war and position 2 is event; a position beyond the end counts as off. So "011"
    // turns both on, and "01" turns war on and event off.
    const std::string flags = user_prop.text("push");
    push_war = flags.size() > 1 && flags[1] == '1';
    push_event = flags.size() > 2 && flags[2] == '1';
    user_prop_updater.update();
}

void OptionControl::togglePushWar() {
    // Asks for the opposite of the last known state, so a second call before the answer repeats
    // the same request.
    requestPushSwitch("war", !push_war);
}

void OptionControl::togglePushEvent() {
    requestPushSwitch("event", !push_event);
}

void OptionControl::reset() {
    renew(push_war, push_event, updater, user_prop_updater, uid1_unsaved);
    store.reset();
}

}  // namespace gorvane
