#pragma once

#include <memory>
#include <string>

#include "platform/services/AdPlacement.h"

namespace gorvane {

/// Serves the offer wall's signals. The loading window stands while a placement's content is asked for.
class Tapjoy final : private AdPlacement::Listener {
public:
    static void init();

    static std::shared_ptr<AdPlacement> createPlacement(const std::string& name);
    static void showPlacement(const std::string& name);

private:
    static Tapjoy& instance();

    void onRequestSuccess(AdPlacement& placement) override;
    void onRequestFailure(AdPlacement& placement, const std::string& error) override;
    void onContentReady(AdPlacement& placement) override;

    std::shared_ptr<AdPlacement> last_placement_;
};

}  // namespace gorvane
