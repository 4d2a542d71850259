/*
 * Answers a registration from the loop, with either a token or the reason for a refusal.
 */
#include "platform/services/PushService.h"

#include "platform/loop/Loop.h"
#include "platform/services/Services.h"

namespace gorvane {

PushService& PushService::instance() {
    static PushService service;
    return service;
}

void PushService::registerForPushes() {
    Loop::post({this, &PushService::finishRegistration});
}

void PushService::finishRegistration() {
    // Looked at when the answer runs, so `onDeviceReady` may still come after `registerForPushes`,
    // as long as it comes before this event.
    if (!Services::local() || !device_ready_) {
        permission_refused.updateWithParam("Push notifications are not available on this device.");
    } else if (!Services::behaviour().push_permitted) {
        permission_refused.updateWithParam("Push notifications were not permitted.");
    } else {
        // The token is remembered, so registering again grants the same one.
        token_granted.updateWithParam("local-" + Services::lastingId("push_token"));
    }
}

}  // namespace gorvane
