#pragma once

#include <memory>
#include <string>

#include "platform/services/Placement.h"

namespace gorvane {

/// Serves the offer wall's signals. The loading window stands while a placement's content is asked for.
class Tapjoy final : private Placement::Listener {
public:
    static void init();

    static std::shared_ptr<Placement> createPlacement(const std::string& name);
    static void showPlacement(const std::string& name);

private:
    static Tapjoy& instance();

    void onRequestSuccess(Placement& placement) override;
    void onRequestFailure(Placement& placement, const std::string& error) override;
    void onContentReady(Placement& placement) override;

    std::shared_ptr<Placement> last_placement_;
};

}  // namespace gorvane
