#pragma once

namespace gorvane {

/// Serves the purchase signals with the store's billing.
class Google {
public:
    static void init();
};

}  // namespace gorvane
