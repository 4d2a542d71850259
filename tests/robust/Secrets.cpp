#include "robust/Secrets.h"

#include "platform/data/Json.h"

namespace gorvane {
namespace {

constexpr const char* SECRET_PARAMS[] = {"password", "uid1", "uid2", "token", "user_data", "data", "extra_data"};

std::set<std::string> secrets(Game& game, bool typed_words_are_unique) {
    // The veteran's guild has this password, and every receipt of the store holds that name.
    std::set<std::string> found{"password>1234", "purchaseToken"};
    for (const standin::Received& request : game.server().received()) {
        for (const std::string name : SECRET_PARAMS) {
            const std::string value = request.param(name);
            if (value.empty()) continue;
            found.insert({cat(name, "=", value), cat("<", name, ">", value)});
            if (name == "password" && !typed_words_are_unique) continue;
            if (value.size() > 8) found.insert({value, percentEncode(value)});
            if (value.size() > 3) found.insert(cat(">", value, "<"));
        }
        // The store's receipt is known by its token, which may also stand alone.
        const std::optional<std::string> token = Json::parse(request.param("data")).text("purchaseToken");
        if (token && !token->empty()) found.insert(*token);
    }
    return found;
}

}  // namespace

std::optional<std::string> secretInTheLog(Game& game, bool typed_words_are_unique) {
    const std::string log = join(Game::log(), "\n");
    for (const std::string& secret : secrets(game, typed_words_are_unique)) {
        if (log.find(secret) != std::string::npos) return secret;
    }
    return std::nullopt;
}

}  // namespace gorvane
