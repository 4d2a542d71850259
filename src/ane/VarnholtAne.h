#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "ane/event/BillingEvent.h"
#include "ane/event/FriendEvent.h"
#include "ane/event/LoginEvent.h"
#include "ane/event/MessageEvent.h"
#include "platform/base/Strings.h"
#include "platform/services/NativeExtension.h"

namespace gorvane {

/// The bridge to the native extension: a method for each of its functions, and its statuses as typed events.
class VarnholtAne : public Lifetime {
    using Text = const std::string&;
    using Result = std::optional<std::string>;

public:
    static constexpr const char* EXTENSION_ID = "com.varnholt.ane.VarnholtAne";

    static VarnholtAne& getInstance();
    /// Forgets every listener and the native side; the next call makes them anew, as in a new process.
    static void reset();

    /// `type` is one of the event's constants.
    template <class Event>
    void addEventListener(std::string_view type, Callback<const Event&> listener) {
        std::get<Listeners<Event>>(listeners_)[type].register_(std::move(listener));
    }

    /// Turns a status of the native side into an event.
    void onStatus(Text code, Text level);

    void google_makePurchase(Text product) { call("google.makePurchase", product); }
    void google_consumePurchase(Text purchase) { call("google.consumePurchase", purchase); }
    void google_checkPurchase() { call("google.checkPurchase"); }

    Result util_getAccount() { return call("util.getAccount"); }
    Result util_getIMEI() { return call("util.getIMEI"); }
    Result util_getUDID() { return call("util.getUDID"); }
    Result util_getLine1() { return call("util.getLine1"); }
    Result util_getModel() { return call("util.getModel"); }
    Result util_getVersion() { return call("util.getVersion"); }
    Result util_getADID() { return call("util.getADID"); }

    void flurry_start(Text key) { call("flurry.start", key); }
    void flurry_end() { call("flurry.end"); }

    void lgu_purchase(Text app, Text product, Text name, Text payload) {
        call("lgu.purchase", app, product, name, payload);
    }
    void olleh_purchase(Text app, Text product) { call("olleh.purchase", app, product); }
    void tstore_purchase(Text app, Text product, bool for_test) { call("tstore.purchase", app, product, for_test); }
    void naver_purchase(Text app, Text key, Text product, int price, Text payload) {
        call("naver.purchase", app, key, product, price, payload);
    }

    void afreeca_init(Text client_id, Text secret_key, bool development) {
        call("afreeca.init", client_id, secret_key, development);
    }
    void afreeca_is_authorized() { call("afreeca.is_authorized"); }
    void afreeca_authorize() { call("afreeca.authorize"); }
    void afreeca_unauthorize() { call("afreeca.unauthorize"); }
    void afreeca_unregister() { call("afreeca.unregister"); }
    void afreeca_getUserInfo() { call("afreeca.get_user_info"); }

    void kakao_init(Text client_id, Text secret_key) { call("kakao.init", client_id, secret_key); }
    Result kakao_has_token() { return call("kakao.has_token"); }
    void kakao_login() { call("kakao.login"); }
    void kakao_logout() { call("kakao.logout"); }
    void kakao_friend() { call("kakao.friend"); }
    void kakao_message(Text receiver, Text message) { call("kakao.message", receiver, message); }
    void kakao_unregister() { call("kakao.unregister"); }

    void naver2_init(Text key) { call("naver2.init", key); }
    void naver2_request_payment(Text product, Text payload) { call("naver2.request_payment", product, payload); }
    void naver2_get_purchases() { call("naver2.get_purchases"); }
    void naver2_consume(Text purchase) { call("naver2.consume", purchase); }

    void toast_start(Text app, Text company, Text version) { call("toast.start", app, company, version); }

private:
    template <class Event>
    using Listeners = std::map<std::string_view, Signal<const Event&>>;

    VarnholtAne();

    Result call(Text function, const auto&... arguments) { return callWith(function, {toText(arguments)...}); }
    Result callWith(Text function, const NativeExtension::Arguments& arguments);

    template <class Event>
    void dispatch(const Event& event);

    static inline std::unique_ptr<VarnholtAne> instance_;

    std::unique_ptr<NativeExtension> context_;
    std::tuple<Listeners<BillingEvent>, Listeners<LoginEvent>, Listeners<FriendEvent>, Listeners<MessageEvent>>
        listeners_;
};

}  // namespace gorvane
