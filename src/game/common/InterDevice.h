#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

/// The game's only way to the device and its services. A `call_` signal asks, and the plug-in that serves it answers
/// on the matching `back_` signal; an `on_` signal is an event of the device. Without a plug-in no answer comes.
class InterDevice {
    using Text = const std::string&;
    using MaybeText = const std::optional<std::string>&;

public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline Updater lib_init;
    static inline Updater on_back_button;
    static inline Updater on_activate;
    static inline Updater on_deactivate;
    static inline Updater goto_shutdown;
    /// Address, title, and what to call when the player closes the view.
    static inline Signal<Text, Text, const Callback<>&> call_webview;

    static inline Updater call_facebook_is_session_open;
    static inline Updater call_facebook_open;
    static inline Updater call_facebook_me;
    static inline Updater call_facebook_friends;
    static inline Updater call_facebook_close;
    static inline Signal<bool> back_facebook_is_session_open;
    /// Success, a second flag, and a message.
    static inline Signal<bool, bool, MaybeText> back_facebook_open;
    static inline Signal<const Json&> back_facebook_me;
    static inline Updater back_facebook_friends;

    static inline Updater call_naver_is_valid_token;
    static inline Updater call_naver_login;
    static inline Updater call_naver_logout;
    static inline Updater call_naver_unregister;
    static inline Updater call_afreeca_getuserinfo;
    /// "1" when the token is valid.
    static inline Signal<Text> back_naver_is_valid_token;
    /// "success" with the user as JSON, "cancel", or "error" with a code and a message.
    static inline Signal<Text, MaybeText, MaybeText> back_naver_login;

    /// The store's product code; for the provider "naver" also the price and the player's id.
    static inline Signal<Text, std::optional<int>, MaybeText> call_purchase;
    /// "success" with the purchase data and its signature, "cancel", or "error" with a code and a message.
    static inline Signal<Text, MaybeText, MaybeText> back_purchase;
    static inline Updater call_google_check;
    /// The purchase data.
    static inline Signal<Text> call_google_consume;

    static inline Updater call_kakaolink_invite;
    static inline Signal<Text> save_to_clipboard;

    /// Name and value.
    static inline Signal<Text, Text> call_tapjoy_setdata;
    /// Product id, currency code and price.
    static inline Signal<Text, Text, double> call_tapjoy_track_purchase;
    static inline Signal<Text> call_tapjoy_show_placement;

    static inline Updater call_googlegames_signin;
    static inline Updater call_googlegames_signout;
    /// One of the achievement ids in `Setting`.
    static inline Signal<Text> call_googlegames_unlock_achievement;
    /// Success, and then the user as JSON.
    static inline Signal<bool, MaybeText> back_googlegames_signin;
};

}  // namespace gorvane
