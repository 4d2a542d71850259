#pragma once

#include "game/main/Android.h"

namespace gorvane {

/// The entry object of this edition: its provider, servers, language and plug-ins. Making it starts the game; that
/// throws, with a sentence for the player, when the configuration or the game's own files cannot be read.
class GlobalLive final : public Android {
public:
    explicit GlobalLive(const LaunchOptions& options);

private:
    void start() override;
};

}  // namespace gorvane
