#pragma once

#include "game/main/DeviceMain.h"

namespace gorvane {

/// The layer of the entry object that adds the phone's identity, push registration and analytics.
class Android : public DeviceMain {
public:
    explicit Android(const LaunchOptions& options);

protected:
    void end() override;
};

}  // namespace gorvane
