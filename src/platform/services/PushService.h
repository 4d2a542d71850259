#pragma once

#include <string>

#include "platform/base/Signal.h"
#include "platform/data/Json.h"

namespace gorvane {

/// Registration for push notifications, and their arrival.
class PushService : public Lifetime {
public:
    static PushService& instance();

    Signal<const std::string&> token_granted;
    /// With the reason.
    Signal<const std::string&> permission_refused;
    Signal<const Json&> push_received;

    void onDeviceReady() { device_ready_ = true; }
    /// Answered by `token_granted` or `permission_refused`.
    void registerForPushes();

private:
    void finishRegistration();

    bool device_ready_ = false;
};

}  // namespace gorvane
