/*
 * Joins the game's offer wall signals to OfferWall and AdPlacement. One shared instance listens to
 * the placements made here. Showing one opens the loading window, the request's success or failure
 * closes it, and the content is shown once it reports ready.
 */
#include "game/client/plugin/Tapjoy.h"

#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/control/LoadingControl.h"
#include "platform/base/Numbers.h"
#include "platform/services/OfferWall.h"

namespace gorvane {
namespace {

void setData(const std::string& name, const std::string& value) {
    // A name other than these four is ignored; provider and vip fill cohort variables 1 and 2.
    if (name == "user_id") OfferWall::setUserId(value);
    if (name == "user_level") OfferWall::setUserLevel(toInt(value));
    if (name == "provider") OfferWall::setCohortVariable(1, value);
    if (name == "vip") OfferWall::setCohortVariable(2, value);
}

}  // namespace

void Tapjoy::init() {
    OfferWall::connect(Setting::TAPJOY_KEY, {.enable_logging = Setting::TAPJOY_LOGGING});
    InterDevice::call_tapjoy_setdata.register_(&setData);
    InterDevice::call_tapjoy_track_purchase.register_(&OfferWall::trackPurchase);
    InterDevice::call_tapjoy_show_placement.register_(&showPlacement);
}

Tapjoy& Tapjoy::instance() {
    static Tapjoy instance;
    return instance;
}

std::shared_ptr<AdPlacement> Tapjoy::createPlacement(const std::string& name) {
    // Listener is a private base, so this conversion works only inside the class.
    AdPlacement::Listener& listener = instance();
    return std::make_shared<AdPlacement>(name, listener);
}

void Tapjoy::showPlacement(const std::string& name) {
    // Held in the instance so that the placement outlives this call; the next one shown replaces
    // it.
    instance().last_placement_ = createPlacement(name);
    LoadingControl::startLoading();
    instance().last_placement_->requestContent();
}

void Tapjoy::onRequestSuccess(AdPlacement&) {
    LoadingControl::endLoading();
}

void Tapjoy::onRequestFailure(AdPlacement&, const std::string&) {
    LoadingControl::endLoading();
}

void Tapjoy::onContentReady(AdPlacement& placement) {
    placement.showContent();
}

}  // namespace gorvane
