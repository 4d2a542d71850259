/*
 * Answers the native functions for a device without services. `create` chooses between this class
 * and `LocalExtension`, which passes on the names it does not handle. A refused function gets its
 * status from the table, while an identity getter gives its value straight back from `call`. Both
 * `answer` functions send their status through the loop, so a caller has returned from `call`
 * before the status fires.
 */
#include "platform/services/NativeExtension.h"

#include <utility>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/data/Json.h"
#include "platform/loop/Loop.h"
#include "platform/services/LocalExtension.h"
#include "platform/services/Services.h"

namespace gorvane {
namespace {

struct Refusal {
    const char* function;
    const char* code;
    /// For the player, where the status is a failure.
    const char* message = nullptr;
};

constexpr const char* NO_STORE = "The store is not available on this device.";
constexpr const char* NO_LOGIN = "This login is not available on this device.";
constexpr const char* NO_MESSENGER = "The messenger is not available on this device.";

// A row without a message is a plain reply rather than a failure: nothing to restore, or not
// authorized. Names must not repeat, as `call` goes through the whole table and would answer once
// for each match.
constexpr Refusal REFUSALS[] = {
    {"google.makePurchase", "BILLING_FAILED", NO_STORE},
    {"google.consumePurchase", "BILLING_FAILED", NO_STORE},
    {"google.checkPurchase", "GOOGLE_BILLING_NOT_EXIST"},
    {"lgu.purchase", "BILLING_FAILED", NO_STORE},
    {"olleh.purchase", "BILLING_FAILED", NO_STORE},
    {"tstore.purchase", "BILLING_FAILED", NO_STORE},
    {"naver.purchase", "BILLING_FAILED", NO_STORE},
    {"naver2.request_payment", "BILLING_FAILED", NO_STORE},
    {"naver2.consume", "BILLING_FAILED", NO_STORE},
    {"naver2.get_purchases", "NAVER2_BILLING_NOT_EXIST"},
    {"afreeca.is_authorized", "AFREECA_IS_AUTHORIZED"},
    {"afreeca.authorize", "AFREECA_LOGIN_FAILED", NO_LOGIN},
    {"afreeca.get_user_info", "AFREECA_LOGIN_FAILED", NO_LOGIN},
    {"kakao.login", "KAKAO_LOGIN_FAILED", NO_LOGIN},
    {"kakao.friend", "KAKAO_FRIEND_FAILED", NO_MESSENGER},
    {"kakao.message", "KAKAO_MESSAGE_FAILED", NO_MESSENGER},
};

}  // namespace

std::unique_ptr<NativeExtension> NativeExtension::create(const std::string& extension_id) {
    // The form is read here once, so an extension already made keeps its kind when the form
    // changes later.
    trace(cat(extension_id, Services::local() ? " is served by local stand-ins" : " has no services on this device"));
    if (Services::local()) return std::make_unique<LocalExtension>();
    return std::make_unique<NativeExtension>();
}

std::optional<std::string> NativeExtension::call(const std::string& function, const Arguments&) {
    for (const auto& [refused, code, message] : REFUSALS) {
        // The message decides the shape of the level: "kakao.login" gets JSON with the code
        // "unavailable" and the text, "afreeca.is_authorized" gets a bare "0", as `LocalExtension`
        // gives for a player who is not logged in.
        if (function == refused) message ? answerFailure(code, "unavailable", message) : answer(code, "0");
    }
    const auto& identity = Services::behaviour().identity;
    const auto known = identity.find(function);
    // A refused function comes through here too and normally gives nothing. An unknown name also
    // gives nothing, and no status follows.
    return known == identity.end() ? std::nullopt : std::optional(known->second);
}

void NativeExtension::answer(std::string code, std::string level) {
    // The texts are moved into the callback, since the arguments are gone by the time it runs.
    Loop::post(
        {this, [this, code = std::move(code), level = std::move(level)] { status.updateWithParam(code, level); }});
}

void NativeExtension::answerFailure(std::string code, const std::string& reason, const std::string& message) {
    // Packs both into the level: the reason for the program, the message for the player.
    answer(std::move(code), Json::object({{"code", reason}, {"message", message}}));
}

}  // namespace gorvane
