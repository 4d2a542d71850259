/*
 * Takes a purchase from the device's store to the server and credits what the server grants.
 * `purchase` asks the store, `storeAnswered` receives the outcome, `redeem` passes a success to
 * the server, and `purchaseLoaded` updates the player. Providers without a store skip the first
 * two steps. `init` has to run before a purchase, as it registers the handler for the store's
 * answers. The portal login at the end is separate and shares none of that state.
 */
#include "game/logic/MarketLogic.h"

#include <optional>
#include <utility>

#include "client/InitData.h"
#include "game/common/InterDevice.h"
#include "game/common/net/Comm.h"
#include "game/control/Dialogs.h"
#include "game/control/LoadingControl.h"
#include "game/data/GameData.h"
#include "game/data/base/CashItemBase.h"
#include "platform/base/Renew.h"
#include "platform/loop/Loop.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

using MaybeText = std::optional<std::string>;

// For this provider the loading window closes after so many frames, whether or not the store has
// answered.
constexpr int LGU_WAIT_FRAMES = 12;

/// The product of the purchase started last, until it has been credited.
CashItemBasePtr curr_iap;
/// Whether the loading window is up for the store, which also answers unasked: for purchases found at login.
bool waiting_for_store = false;

// Held here and not in the request: a call that comes too soon to send its own replaces it, and an
// answer still under way then runs the newer callback.
Callback<bool> naver_login_callback;
/// When the last portal registration was sent, in milliseconds.
double last_login_check = -1e300;

bool hasNoStore() {
    return GameData::prop.provider == "web" || GameData::prop.provider == "dev";
}

// These providers are asked for open purchases at `init` and told to consume each one after the
// server's answer.
bool storeKeepsPurchases() {
    const std::string& provider = GameData::prop.provider;
    return provider == "googleplay" || provider == "afreeca" || provider == "global_googleplay";
}

// The flag pairs each start with one end: a second start opens nothing, and a stop without a
// start, as after an unasked answer, closes nothing.
void startWaiting() {
    if (!std::exchange(waiting_for_store, true)) LoadingControl::startLoading();
}

void stopWaiting() {
    if (std::exchange(waiting_for_store, false)) LoadingControl::endLoading();
}

// Won amounts go out as they are, others as hundredths: a cost of 499 is reported as 4.99 USD.
void track(const CashItemBase& product) {
    const bool won = L::l == "ko";
    InterDevice::call_tapjoy_track_purchase.updateWithParam(toText(product.id), won ? "KRW" : "USD",
                                                            won ? product.cost : product.cost / 100.0);
}

void purchaseLoaded(const Xml& answer) {
    if (storeKeepsPurchases()) InterDevice::call_google_consume.updateWithParam(answer.text("data"));
    // Null when the credit is for a purchase that was not started in this run, which is then not
    // tracked.
    if (curr_iap && !hasNoStore()) track(*curr_iap);

    // Taken before both updates, so that 100 growing to 350 is told as 250; with no gain nothing
    // is told.
    const long long before = GameData::player.cash;
    GameData::player.setRecom(answer);
    GameData::updatePlayer(answer);
    if (const long long gain = GameData::player.cash - before; gain > 0) {
        tell("UI_TEXT.POPUP_CASH.RUNE_COMPLETE", gain);
    }
    curr_iap = nullptr;
}

void redeem(const std::string& provider, const MaybeText& data, const MaybeText& extra) {
    Comm::action("cash/doPurchase", &purchaseLoaded, {{"provider", provider}, {"data", data}, {"extra_data", extra}});
}

// A state other than these three only ends the wait. On an error `data` carries the code and
// `extra` the message.
void storeAnswered(const std::string& state, const MaybeText& data, const MaybeText& extra) {
    stopWaiting();
    if (state == "success") redeem(GameData::prop.provider, data, extra);
    if (state == "cancel") MarketLogic::callCancelPopup();
    if (state == "error") MarketLogic::callErrorPopup(data.value_or(""), extra.value_or(""));
}

}  // namespace

void MarketLogic::init() {
    // Registered before the check is asked for, so that its answers find a handler.
    InterDevice::back_purchase.registerOnce(&storeAnswered);
    if (storeKeepsPurchases()) InterDevice::call_google_check.update();
}

void MarketLogic::purchase(const CashItemBasePtr& item) {
    const std::string& provider = GameData::prop.provider;
    curr_iap = item;
    if (provider == "bot") return;
    // Goes straight to the server, with the cost and amount in place of a store's receipt.
    if (hasNoStore()) return redeem("test", toText(item->cost), toText(item->amount));

    // Set before the store is called, so that even an immediate answer finds a wait to end.
    startWaiting();
    if (provider == "lgu") Loop::afterFrames(LGU_WAIT_FRAMES, &stopWaiting);
    if (provider == "naver") {
        InterDevice::call_purchase.updateWithParam(item->code, item->cost, toText(GameData::player.id));
    } else {
        InterDevice::call_purchase.updateWithParam(item->code, std::nullopt, std::nullopt);
    }
}

void MarketLogic::callCancelPopup() {
    tell("UI_TEXT.POPUP_CASH.RUNE_CANCELLED");
}

void MarketLogic::callErrorPopup(const std::string& /*code*/, const std::string& message) {
    showMessage(message);
}

void MarketLogic::naverLogin(const std::string& json, Callback<bool> callback) {
    naver_uid = Json::parse(json).member("memberNo").text();
    naver_login_callback = std::move(callback);
    constexpr double RESEND_GAP_MS = 1000;
    const double now = DateTime::getTime();
    // After a registration at 5000 ms, a call at 5600 sends nothing and one at 6000 does. Skipped
    // calls do not move the mark, so they cannot put off the next one.
    if (now - last_login_check < RESEND_GAP_MS) return;
    last_login_check = now;

    Comm::action(
        "auth/registerAfreeca", [] { naver_login_callback(true); },
        {{"uid1", GameData::prop.uid1}, {"uid2", GameData::prop.uid2}, {"data", json}},
        [] { naver_login_callback(false); });
}

void MarketLogic::reset() {
    renew(naver_uid);
    renew(curr_iap, waiting_for_store, naver_login_callback);
    // Far in the past again, so that the first registration after a reset is not held back.
    last_login_check = -1e300;
}

}  // namespace gorvane
