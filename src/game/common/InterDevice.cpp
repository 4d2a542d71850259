/*
 * Renews the signals of InterDevice in one call, so that handlers registered earlier are gone.
 */
#include "game/common/InterDevice.h"

#include "platform/base/Renew.h"

namespace gorvane {

// The list names every signal declared in the class. One added there must be added here too, or
// its handlers would outlive a reset.
void InterDevice::reset() {
    // The plug-ins register again at every start.
    renew(lib_init, on_back_button, on_activate, on_deactivate, goto_shutdown, call_webview,
          call_facebook_is_session_open, call_facebook_open, call_facebook_me, call_facebook_friends,
          call_facebook_close, back_facebook_is_session_open, back_facebook_open, back_facebook_me,
          back_facebook_friends, call_naver_is_valid_token, call_naver_login, call_naver_logout, call_naver_unregister,
          call_afreeca_getuserinfo, back_naver_is_valid_token, back_naver_login, call_purchase, back_purchase,
          call_google_check, call_google_consume, call_kakaolink_invite, save_to_clipboard, call_tapjoy_setdata,
          call_tapjoy_track_purchase, call_tapjoy_show_placement, call_googlegames_signin, call_googlegames_signout,
          call_googlegames_unlock_achievement, back_googlegames_signin);
}

}  // namespace gorvane
