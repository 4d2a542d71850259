#include "platform/services/OfferWall.h"

#include "platform/base/Renew.h"
#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/services/Services.h"

namespace gorvane {
namespace {

bool is_connected = false;

void describeUser(const std::string& property, const std::string& value) {
    // Keyed by property, so a later value replaces the earlier one.
    if (is_connected) Services::record().offer_wall_user[property] = value;
}

}  // namespace

void OfferWall::connect(const std::string&, Options options) {
    // Decided by the form at this moment: a later change of form has no effect until `connect` is
    // called again.
    is_connected = Services::local();
    if (options.enable_logging) trace(is_connected ? "The offer wall is connected." : "There is no offer wall.");
}

bool OfferWall::connected() {
    return is_connected;
}

void OfferWall::setUserId(const std::string& id) {
    describeUser("id", id);
}

void OfferWall::setUserLevel(int level) {
    describeUser("level", toText(level));
}

void OfferWall::setCohortVariable(int index, const std::string& value) {
    // Each index has a property of its own: index 2 is noted as "cohort2".
    describeUser(cat("cohort", index), value);
}

void OfferWall::trackPurchase(const std::string& product_id, const std::string& currency, double price) {
    if (is_connected) Services::record().tracked_purchases.push_back(cat(product_id, " ", currency, " ", price));
}

void OfferWall::reset() {
    renew(is_connected);
}

}  // namespace gorvane
