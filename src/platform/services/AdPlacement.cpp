/*
 * Answers a request for content from the loop, by whether the offer wall is connected when the
 * answer runs rather than when it was asked.
 */
#include "platform/services/AdPlacement.h"

#include "platform/loop/Loop.h"
#include "platform/services/OfferWall.h"
#include "platform/services/Services.h"

namespace gorvane {

void AdPlacement::requestContent() {
    // The callback shares ownership, so the placement lives at least until it has answered.
    Loop::post([self = shared_from_this()] { self->answerRequest(); });
}

void AdPlacement::answerRequest() {
    if (!OfferWall::connected()) return listener_.onRequestFailure(*this, "Offers are not available on this device.");
    listener_.onRequestSuccess(*this);
    listener_.onContentReady(*this);
}

void AdPlacement::showContent() {
    Services::record().placements_shown.push_back(name_);
}

}  // namespace gorvane
