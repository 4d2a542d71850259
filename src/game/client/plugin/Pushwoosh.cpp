/*
 * Connects three push service signals to handlers that log, and sends a granted token on to the
 * game server.
 */
#include "game/client/plugin/Pushwoosh.h"

#include <string>

#include "game/common/net/Comm.h"
#include "platform/services/PushService.h"
#include "quernkit/log/Logger.h"

namespace gorvane {
namespace {

void onToken(const std::string& token) {
    // Only the arrival is logged, not the token itself.
    Logger::info("[pushwoosh] A push token has arrived");
    Comm::request("auth/registerPush", {}, {{"token", token}});
}

void onRefused(const std::string& error) {
    Logger::error("[pushwoosh] Error: " + error);
}

void onPush(const Json& parameters) {
    Logger::info("[pushwoosh] Push: " + parameters.dump());
}

}  // namespace

void Pushwoosh::init() {
    PushService& service = PushService::instance();
    // The handlers go on before the service starts, so a token granted during the calls below
    // still reaches onToken.
    service.token_granted.registerOnce(&onToken);
    service.permission_refused.registerOnce(&onRefused);
    service.push_received.registerOnce(&onPush);
    service.onDeviceReady();
    service.registerForPushes();
}

}  // namespace gorvane
