#pragma once

#include <optional>
#include <string>

#include "platform/services/NativeExtension.h"

namespace gorvane {

/// Stands in for the store, which keeps a purchase until it is consumed, and for the streaming platform's login.
class LocalExtension : public NativeExtension {
public:
    std::optional<std::string> call(const std::string& function, const Arguments& arguments) override;

private:
    void makePurchase(const std::string& product);
    void consumePurchase(const std::string& purchase);
    void checkPurchases();
    void deliver(std::string code, const std::string& purchase);

    void authorize();
    void tellUser();
};

}  // namespace gorvane
