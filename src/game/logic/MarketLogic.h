#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"

namespace gorvane {

class CashItemBase;

/// Buys runes for real money, and registers a portal login with the game server. The store's purchase is consumed
/// only after the server has credited it, so one that is cut off on the way is found again at the next login.
class MarketLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// The account's member number on the portal.
    static inline std::string naver_uid;

    static void init();
    static void purchase(const std::shared_ptr<CashItemBase>& item);

    static void callCancelPopup();
    static void callErrorPopup(const std::string& code, const std::string& message);

    /// `json` is the portal's login answer; `callback` learns whether the server accepted it.
    static void naverLogin(const std::string& json, Callback<bool> callback);
};

}  // namespace gorvane
