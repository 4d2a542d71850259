#include "game/client/plugin/Google.h"

#include <string>
#include <string_view>

#include "ane/VarnholtAne.h"
#include "game/common/InterDevice.h"
#include "platform/base/Trace.h"

namespace gorvane {
namespace {

/// Without a state the event is only traced.
void relay(std::string_view type, const char* state = nullptr) {
    VarnholtAne::getInstance().addEventListener<BillingEvent>(type, [state](const BillingEvent& event) {
        trace(cat("google purchase ", event.type));
        if (state) InterDevice::back_purchase.updateWithParam(state, event.result, event.extra);
    });
}

}  // namespace

void Google::init() {
    relay(BillingEvent::SUCCESS, "success");
    relay(BillingEvent::GOOGLE_EXIST, "success");
    relay(BillingEvent::FAILED, "error");
    relay(BillingEvent::CANCEL, "cancel");
    relay(BillingEvent::GOOGLE_CONSUMED);
    relay(BillingEvent::GOOGLE_NOT_EXIST);

    VarnholtAne* ane = &VarnholtAne::getInstance();
    InterDevice::call_purchase.register_(
        [ane](const std::string& product, const auto&...) { ane->google_makePurchase(product); });
    InterDevice::call_google_check.register_({ane, &VarnholtAne::google_checkPurchase});
    InterDevice::call_google_consume.register_({ane, &VarnholtAne::google_consumePurchase});
}

}  // namespace gorvane
