#include "game/client/plugin/Afreeca.h"

#include <string_view>

#include "ane/VarnholtAne.h"
#include "game/Setting.h"
#include "game/common/InterDevice.h"

namespace gorvane {
namespace {

void relayValidity(const LoginEvent& event) {
    InterDevice::back_naver_is_valid_token.updateWithParam(event.data.value_or(""));
}

void relayLogin(std::string_view type, const char* state) {
    VarnholtAne::getInstance().addEventListener<LoginEvent>(type, [state](const LoginEvent& event) {
        InterDevice::back_naver_login.updateWithParam(state, event.data, event.extraData);
    });
}

}  // namespace

void Afreeca::init(bool live) {
    VarnholtAne* ane = &VarnholtAne::getInstance();
    InterDevice::call_naver_is_valid_token.register_({ane, &VarnholtAne::afreeca_is_authorized});
    InterDevice::call_naver_login.register_({ane, &VarnholtAne::afreeca_authorize});
    InterDevice::call_naver_logout.register_({ane, &VarnholtAne::afreeca_unauthorize});
    InterDevice::call_naver_unregister.register_({ane, &VarnholtAne::afreeca_unregister});
    InterDevice::call_afreeca_getuserinfo.register_({ane, &VarnholtAne::afreeca_getUserInfo});

    ane->addEventListener<LoginEvent>(LoginEvent::IS_VALID, &relayValidity);
    relayLogin(LoginEvent::SUCCESS, "success");
    relayLogin(LoginEvent::CANCEL, "cancel");
    relayLogin(LoginEvent::FAILED, "error");

    if (live) {
        ane->afreeca_init(Setting::AFREECA_CLIENT_ID, Setting::AFREECA_SECRET_KEY, false);
    } else {
        ane->afreeca_init(Setting::AFREECA_DEV_CLIENT_ID, Setting::AFREECA_DEV_SECRET_KEY, true);
    }
}

}  // namespace gorvane
