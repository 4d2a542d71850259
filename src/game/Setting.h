#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// The edition's constants. Those without a value here come from a configuration file, a JSON object with the same
/// names, and stay as they are after start-up. Ids and keys are never shown or logged.
class Setting {
public:
    static constexpr const char* BUILD = "20150114-1330";
    /// The client's version in Korean, and in every other language.
    static constexpr const char* VERSION = "1.0.1";
    static constexpr const char* GLOBAL_VERSION = "1.0.1";
    static constexpr const char* GLOBAL_PLATFORM = "facebook";
    static constexpr bool TAPJOY_LOGGING = false;
    static constexpr bool TSTORE_FOR_TEST = false;

    static inline std::string AFREECA_CLIENT_ID, AFREECA_SECRET_KEY;
    static inline std::string AFREECA_DEV_CLIENT_ID, AFREECA_DEV_SECRET_KEY;
    static inline std::string TAPJOY_KEY, FB_KEY, KAKAO_APP_KEY;
    static inline std::string TSTORE_APP_ID, OLLEH_APP_ID, LGU_APP_ID;
    static inline std::string DEV_UID2;

    static inline std::string DEV_HOST, PARTNER_HOST, PRE_LOGIN_URL;
    /// The event page for a server that names none.
    static inline std::string DEFAULT_EVENT_PAGE;

    /// Where the options dialog's links lead in Korean.
    static inline std::string COMMUNITY_URL, HELP_URL, SUPPORT_SITE_URL;
    /// Where they lead in other languages.
    static inline std::string SOCIAL_PAGE_URL, SUPPORT_MAIL;

    /// The games service's ids.
    static inline std::string ACHIEVEMENT_FIRST_LOGIN, ACHIEVEMENT_ATTENDANCE, ACHIEVEMENT_BATTLE;
    static inline std::string ACHIEVEMENT_LABYRINTH, ACHIEVEMENT_SUMMON;

    /// Takes the values that the file names. Throws when it cannot be read or names an unknown setting.
    static void load(const std::string& path);

    /// The game server called "dev", "alpha", "live" or "global_dev"; "" for any other name.
    static std::string getServerUrl(std::string_view name);
};

}  // namespace gorvane
