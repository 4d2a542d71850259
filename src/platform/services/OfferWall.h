#pragma once

#include <string>

namespace gorvane {

/// The advertising service's view of the player. Its offers are each an `AdPlacement`.
class OfferWall {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    struct Options {
        bool enable_logging = false;
    };

    static void connect(const std::string& sdk_key, Options options);
    static bool connected();

    static void setUserId(const std::string& id);
    static void setUserLevel(int level);
    static void setCohortVariable(int index, const std::string& value);
    static void trackPurchase(const std::string& product_id, const std::string& currency, double price);
};

}  // namespace gorvane
