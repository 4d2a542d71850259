#include "game/client/plugin/GooglePlayGames.h"

#include <optional>
#include <string>

#include "game/common/InterDevice.h"
#include "platform/base/Renew.h"
#include "platform/base/Trace.h"
#include "platform/services/GamesService.h"
#include "quernkit/log/Logger.h"

namespace gorvane {
namespace {

/// None where the device does not support it.
std::optional<GamesService> service;

bool signedIn() {
    return service && service->isSignedIn();
}

void onSignedIn() {
    const auto [id, name] = service->currentPlayer();
    InterDevice::back_googlegames_signin.updateWithParam(true, Json::object({{"id", id}, {"name", name}}));
}

void onSignInFailed(int error_id, const std::string& reason) {
    trace(cat("onSignedIn Fail - ", error_id, " : ", reason));
    InterDevice::back_googlegames_signin.updateWithParam(false, std::nullopt);
}

void signIn() {
    Logger::info("googleplaygames", "signIn");
    if (!service) return InterDevice::back_googlegames_signin.updateWithParam(false, std::nullopt);
    service->signIn();
}

void signOut() {
    if (!signedIn()) return;
    Logger::info("googleplaygames", "signOut");
    service->signOut();
}

void unlockAchievement(const std::string& id) {
    if (signedIn()) service->unlockAchievement(id);
}

}  // namespace

void GooglePlayGames::init() {
    trace(cat("googleplaygames supported: ", GamesService::isSupported()));
    if (GamesService::isSupported()) {
        service.emplace();
        service->sign_in_succeeded.register_(&onSignedIn);
        service->sign_in_failed.register_(&onSignInFailed);
    }
    InterDevice::call_googlegames_signin.register_(&signIn);
    InterDevice::call_googlegames_signout.register_(&signOut);
    InterDevice::call_googlegames_unlock_achievement.register_(&unlockAchievement);
}

void GooglePlayGames::reset() {
    renew(service);
}

}  // namespace gorvane
