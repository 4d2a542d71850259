/*
 * Plays a store and a login whose state lives in `Services::memory()`. `call` picks the action by
 * name, and the outcome comes back through `status`, by way of `answer` in the base class.
 * Purchases are kept as JSON texts from the moment they are made until they are consumed; the
 * login is a flag beside a lasting member number. `Services::behaviour()` decides at each purchase
 * or login whether it succeeds.
 */
#include "platform/services/LocalExtension.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"

namespace gorvane {
namespace {

using Outcome = Services::Outcome;

constexpr const char* PURCHASES = "unconsumed_purchases";
constexpr const char* AUTHORIZED = "portal_authorized";
constexpr const char* MEMBER_NUMBER = "portal_member";

// The purchases are stored as one text with a line for each, so a purchase must not contain a line
// break. Empty text is handled apart and means no purchases.
std::vector<std::string> unconsumed() {
    const std::string lines = Services::memory().text(PURCHASES);
    return lines.empty() ? std::vector<std::string>() : split(lines, '\n');
}

void keep(const std::vector<std::string>& purchases) {
    Services::memory().set(PURCHASES, join(purchases, "\n"));
}

std::string tokenOf(const std::string& purchase) {
    return Json::parse(purchase).member("purchaseToken").text();
}

}  // namespace

std::optional<std::string> LocalExtension::call(const std::string& function, const Arguments& arguments) {
    if (function == "google.makePurchase") {
        makePurchase(arguments.at(0));
    } else if (function == "google.consumePurchase") {
        consumePurchase(arguments.at(0));
    } else if (function == "google.checkPurchase") {
        checkPurchases();
    } else if (function == "afreeca.is_authorized") {
        answer("AFREECA_IS_AUTHORIZED", Services::memory().flag(AUTHORIZED) ? "1" : "0");
    } else if (function == "afreeca.authorize") {
        authorize();
    } else if (function == "afreeca.get_user_info") {
        tellUser();
    } else if (function == "afreeca.unauthorize" || function == "afreeca.unregister") {
        Services::memory().set(AUTHORIZED, false);
    } else {
        return NativeExtension::call(function, arguments);
    }
    return std::nullopt;
}

void LocalExtension::makePurchase(const std::string& product) {
    const Outcome outcome = Services::behaviour().purchase;
    if (outcome == Outcome::cancel) return answer("BILLING_CANCEL");
    if (outcome == Outcome::failure) return answerFailure("BILLING_FAILED", "declined", "The payment was declined.");

    std::vector<std::string> purchases = unconsumed();
    purchases.push_back(Json::object({{"orderId", "LOCAL." + Services::newId()},
                                      {"productId", product},
                                      {"purchaseToken", Services::newId() + Services::newId()}}));
    // Kept before it is announced, so that a purchase whose answer was missed is still found by
    // `checkPurchases`. A cancelled or declined one has returned by now and leaves nothing behind.
    keep(purchases);
    deliver("BILLING_SUCCESS", purchases.back());
}

void LocalExtension::consumePurchase(const std::string& purchase) {
    std::vector<std::string> purchases = unconsumed();
    // Matched by token rather than by product or whole text: of two purchases of one product, the
    // other stays. A token that is not kept removes nothing and is still answered as consumed.
    std::erase_if(purchases, [token = tokenOf(purchase)](const std::string& kept) { return tokenOf(kept) == token; });
    keep(purchases);
    answer("GOOGLE_BILLING_CONSUMED");
}

void LocalExtension::checkPurchases() {
    const std::vector<std::string> purchases = unconsumed();
    if (purchases.empty()) answer("GOOGLE_BILLING_NOT_EXIST");
    // Sends a status for each purchase, so two kept purchases give two, in the order they were
    // made.
    for (const std::string& purchase : purchases) deliver("GOOGLE_BILLING_EXIST", purchase);
}

void LocalExtension::deliver(std::string code, const std::string& purchase) {
    // The purchase goes in as a string, not as a nested object, so the receiver has to parse the
    // level and then its "result".
    answer(std::move(code), Json::object({{"result", purchase}, {"extra", "unsigned"}}));
}

void LocalExtension::authorize() {
    const Outcome outcome = Services::behaviour().portal_login;
    // The only status there is for a cancelled login.
    if (outcome == Outcome::cancel) return answer("NAVER_LOGIN_CANCEL");
    if (outcome == Outcome::failure) return answerFailure("AFREECA_LOGIN_FAILED", "401", "The login was refused.");
    // The flag must be set before `tellUser`, which would otherwise answer that the player should
    // log in.
    Services::memory().set(AUTHORIZED, true);
    tellUser();
}

void LocalExtension::tellUser() {
    // Checked ahead of the flag, so this failure also meets a login that has just succeeded, and
    // the flag stays set.
    if (Services::behaviour().portal_account_is_elsewhere) {
        return answerFailure("AFREECA_LOGIN_FAILED", "900", "This account has logged in on another device.");
    }
    if (!Services::memory().flag(AUTHORIZED)) return answerFailure("AFREECA_LOGIN_FAILED", "401", "Please log in.");
    // Logging out does not touch this number, so the next login gives the same member: 123456789
    // is told as "local123456789".
    const std::string number = Services::lastingId(MEMBER_NUMBER);
    answer("AFREECA_LOGIN_SUCCESS", Json::object({{"USER_ID", "local" + number}, {"memberNo", number}}));
}

}  // namespace gorvane
