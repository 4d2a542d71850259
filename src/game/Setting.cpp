#include "game/Setting.h"

#include <map>
#include <stdexcept>

#include "platform/base/Resources.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace gorvane {

void Setting::load(const std::string& path) {
    const std::map<std::string_view, std::string*> settings = {
        {"AFREECA_CLIENT_ID", &AFREECA_CLIENT_ID},
        {"AFREECA_SECRET_KEY", &AFREECA_SECRET_KEY},
        {"AFREECA_DEV_CLIENT_ID", &AFREECA_DEV_CLIENT_ID},
        {"AFREECA_DEV_SECRET_KEY", &AFREECA_DEV_SECRET_KEY},
        {"TAPJOY_KEY", &TAPJOY_KEY},
        {"FB_KEY", &FB_KEY},
        {"KAKAO_APP_KEY", &KAKAO_APP_KEY},
        {"TSTORE_APP_ID", &TSTORE_APP_ID},
        {"OLLEH_APP_ID", &OLLEH_APP_ID},
        {"LGU_APP_ID", &LGU_APP_ID},
        {"DEV_UID2", &DEV_UID2},
        {"DEV_HOST", &DEV_HOST},
        {"PARTNER_HOST", &PARTNER_HOST},
        {"PRE_LOGIN_URL", &PRE_LOGIN_URL},
        {"DEFAULT_EVENT_PAGE", &DEFAULT_EVENT_PAGE},
        {"COMMUNITY_URL", &COMMUNITY_URL},
        {"HELP_URL", &HELP_URL},
        {"SUPPORT_SITE_URL", &SUPPORT_SITE_URL},
        {"SOCIAL_PAGE_URL", &SOCIAL_PAGE_URL},
        {"SUPPORT_MAIL", &SUPPORT_MAIL},
        {"ACHIEVEMENT_FIRST_LOGIN", &ACHIEVEMENT_FIRST_LOGIN},
        {"ACHIEVEMENT_ATTENDANCE", &ACHIEVEMENT_ATTENDANCE},
        {"ACHIEVEMENT_BATTLE", &ACHIEVEMENT_BATTLE},
        {"ACHIEVEMENT_LABYRINTH", &ACHIEVEMENT_LABYRINTH},
        {"ACHIEVEMENT_SUMMON", &ACHIEVEMENT_SUMMON},
    };
    const auto refusal = [&](const auto&... why) {
        return std::runtime_error(cat("The configuration file ", path, " ", why..., "."));
    };

    const auto text = readFile(path);
    if (!text) throw refusal("cannot be read");
    const Json file = Json::parse(*text);
    if (!file.isObject()) throw refusal("does not hold a JSON object");
    for (const auto& [name, value] : file.members()) {
        const auto setting = settings.find(name);
        if (setting == settings.end()) throw refusal("names the unknown setting ", name);
        *setting->second = value.text();
    }
}

std::string Setting::getServerUrl(std::string_view name) {
    if (name == "dev" || name == "alpha") return cat("http://", DEV_HOST, "/game");
    if (name == "live") return cat("http://", PARTNER_HOST, ":10010");
    if (name == "global_dev") return cat("http://", PARTNER_HOST, ":10013");
    return "";
}

}  // namespace gorvane
