#pragma once

#include <chrono>
#include <optional>

#include "robust/Senders.h"
#include "robust/Spoiler.h"

namespace gorvane {

class Renderer;

/// The pages that open with nothing selected.
inline constexpr const char* LONE_PAGES[] = {
    "hero",  "equip", "gacha",    "battle_main", "battle_map", "guildwar_main", "arena", "raid", "guild",
    "quest", "build", "research", "mine",        "fort",       "shrine_new",    "mail",  "shop", "taros"};

/// The ways in which a request comes to nothing.
enum class Mishap { refused, empty, not_xml, cut_off, http_500, dropped, trickled };

/// One sending of a page, from its open screen, and what must hold afterwards. What is amiss is thrown.
class Trial {
public:
    Trial(Game& game, Renderer& renderer, const SenderGroup& group, const Sender& sender);

    /// Leaves the screen as it was, but for the message that it has dismissed.
    void failing(Mishap mishap, const std::string& real_answer);
    /// After failures: the player tries again.
    void succeeding();
    /// Gives the real answer, which must be no refusal. With `roaming`, the player goes on to visit every page and
    /// to play at random, on whatever the answer has left behind.
    std::string spoiled(const Spoiler& spoiler, unsigned seed, bool roaming);

private:
    /// With a deadline for the requests that the sending makes.
    void send(std::optional<std::chrono::milliseconds> deadline = std::nullopt);
    void watch(int frames);
    void checkSound();
    void checkLog();
    bool runIsEnding() const;
    bool clearTheWay();
    void touchSomething();
    void tapTownTab();
    void roam(unsigned seed);

    Game& game_;
    Renderer& renderer_;
    const SenderGroup& group_;
    const Sender& sender_;
    std::mt19937 dice_;
};

}  // namespace gorvane
