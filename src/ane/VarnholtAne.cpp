#include "ane/VarnholtAne.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Trace.h"
#include "platform/data/Json.h"

namespace gorvane {
namespace {

/// Where an event's two texts are found in a status's level.
enum class Level { unused, as_is, receipt, failure };

struct Translation {
    std::string_view code;
    std::string_view type;
    Level level = Level::unused;
};

constexpr Translation BILLING_STATUSES[] = {
    {"BILLING_SUCCESS", BillingEvent::SUCCESS, Level::receipt},
    {"BILLING_CANCEL", BillingEvent::CANCEL},
    {"BILLING_FAILED", BillingEvent::FAILED, Level::failure},
    {"GOOGLE_BILLING_EXIST", BillingEvent::GOOGLE_EXIST, Level::receipt},
    {"GOOGLE_BILLING_NOT_EXIST", BillingEvent::GOOGLE_NOT_EXIST},
    {"GOOGLE_BILLING_CONSUMED", BillingEvent::GOOGLE_CONSUMED},
    {"NAVER2_BILLING_EXIST", BillingEvent::NAVER2_EXIST, Level::receipt},
    {"NAVER2_BILLING_NOT_EXIST", BillingEvent::NAVER2_NOT_EXIST},
    {"NAVER2_BILLING_CONSUMED", BillingEvent::NAVER2_CONSUMED},
};

constexpr Translation LOGIN_STATUSES[] = {
    {"NAVER_IS_VALID_TOKEN", LoginEvent::IS_VALID, Level::as_is},
    {"AFREECA_IS_AUTHORIZED", LoginEvent::IS_VALID, Level::as_is},
    {"NAVER_LOGIN_SUCCESS", LoginEvent::SUCCESS, Level::as_is},
    {"AFREECA_LOGIN_SUCCESS", LoginEvent::SUCCESS, Level::as_is},
    {"KAKAO_LOGIN_SUCCESS", LoginEvent::SUCCESS, Level::as_is},
    {"NAVER_LOGIN_CANCEL", LoginEvent::CANCEL},
    {"NAVER_LOGIN_FAILED", LoginEvent::FAILED, Level::failure},
    {"AFREECA_LOGIN_FAILED", LoginEvent::FAILED, Level::failure},
    {"KAKAO_LOGIN_FAILED", LoginEvent::FAILED, Level::failure},
};

constexpr Translation FRIEND_STATUSES[] = {
    {"KAKAO_FRIEND_SUCCESS", FriendEvent::SUCCESS, Level::as_is},
    {"KAKAO_FRIEND_FAILED", FriendEvent::FAILED, Level::failure},
};

constexpr Translation MESSAGE_STATUSES[] = {
    {"KAKAO_MESSAGE_SUCCESS", MessageEvent::SUCCESS, Level::as_is},
    {"KAKAO_MESSAGE_FAILED", MessageEvent::FAILED, Level::failure},
};

/// A level that is not the JSON it should be gives an event without texts, since somebody is waiting for it.
template <class Event>
std::optional<Event> translate(std::span<const Translation> table, const std::string& code, const std::string& level) {
    for (const Translation& row : table) {
        if (row.code != code) continue;
        const Json json = Json::parse(level);
        switch (row.level) {
            case Level::unused: return Event{row.type};
            case Level::as_is: return Event{row.type, level};
            case Level::receipt: return Event{row.type, json.text("result"), json.text("extra")};
            case Level::failure: return Event{row.type, json.text("code"), json.text("message")};
        }
    }
    return std::nullopt;
}

void note(const auto&... words) {
    trace(cat("varnholt_ane", cat(" ", words)...));
}

}  // namespace

VarnholtAne::VarnholtAne() : context_(NativeExtension::create(EXTENSION_ID)) {
    context_->status.register_({this, &VarnholtAne::onStatus});
    note("init");
}

VarnholtAne& VarnholtAne::getInstance() {
    // Made on first need, when the device's services have taken their form, as the native side asks for it.
    if (!instance_) instance_.reset(new VarnholtAne);
    return *instance_;
}

VarnholtAne::Result VarnholtAne::callWith(Text function, const NativeExtension::Arguments& arguments) {
    // The arguments hold keys and receipts, and stay out of the trace.
    note(replaceAll(function, ".", " "));
    return context_->call(function, arguments);
}

template <class Event>
void VarnholtAne::dispatch(const Event& event) {
    const auto& by_type = std::get<Listeners<Event>>(listeners_);
    if (const auto entry = by_type.find(event.type); entry != by_type.end()) entry->second.updateWithParam(event);
}

void VarnholtAne::onStatus(Text code, Text level) {
    note("onStatus", code);
    if (const auto event = translate<BillingEvent>(BILLING_STATUSES, code, level)) {
        note("billing_event", event->type);
        dispatch(*event);
    }
    if (const auto event = translate<LoginEvent>(LOGIN_STATUSES, code, level)) dispatch(*event);
    if (const auto event = translate<FriendEvent>(FRIEND_STATUSES, code, level)) dispatch(*event);
    if (const auto event = translate<MessageEvent>(MESSAGE_STATUSES, code, level)) dispatch(*event);
}

void VarnholtAne::reset() {
    instance_.reset();
}

}  // namespace gorvane
