#pragma once

#include "client/InitData.h"
#include "client/LaunchOptions.h"
#include "platform/base/Lifetime.h"

namespace gorvane {

/// The bottom layer of the application's entry object: what any device gives. There is one, for the whole run.
class DeviceMain : public Lifetime {
public:
    explicit DeviceMain(const LaunchOptions& options);
    virtual ~DeviceMain() = default;

protected:
    /// Builds the game.
    virtual void start() {}
    /// Runs when the application exits.
    virtual void end() {}

    InitData init_data_;
};

}  // namespace gorvane
