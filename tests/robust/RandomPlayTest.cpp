/*
 * Plays the game at random for a new and a veteran account in English and Korean, draws the stage
 * after each round, then checks which pages came up and that no known secret stands in the log.
 */
#include <cstdlib>
#include <set>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "robust/Secrets.h"
#include "support/Game.h"

namespace gorvane {
namespace {

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? toInt(value) : otherwise;
}

class RandomPlay : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

/// GORVANE_MONKEY_ACTIONS and GORVANE_MONKEY_SEED make a longer or another run.
TEST_P(RandomPlay, NeverFaultsOrLeavesTheLoadingWindowUpOrLogsASecret) {
    constexpr int ACTIONS_BETWEEN_DRAWINGS = 50;
    const auto& [account, lang] = GetParam();
    Game game({.account = account, .lang = lang});
    if (account == "veteran") game.enter();

    // The division drops the remainder: 1500 actions make 30 rounds, 1549 do too, and fewer than
    // 50 make none, in which case the FramePage check fails.
    const int rounds = fromEnvironment("GORVANE_MONKEY_ACTIONS", 1500) / ACTIONS_BETWEEN_DRAWINGS;
    // Gives each seed its own block of round seeds: seed 1 covers 100000, 100001 and so on, seed 2
    // begins at 200000. Blocks stay apart up to 100,000 rounds.
    const int first_seed = fromEnvironment("GORVANE_MONKEY_SEED", 1) * 100'000;
    std::set<std::string> seen;
    for (int round = 0; round < rounds; ++round) {
        game.monkey(first_seed + round, ACTIONS_BETWEEN_DRAWINGS);
        Renderer(0.1).render(Stage::root());
        for (const std::string& page : game.pages()) seen.insert(page);
    }
    EXPECT_TRUE(seen.contains("FramePage")) << "random play must get past the first screens";
    // The same few words are typed everywhere, so a password may well also be a name.
    EXPECT_EQ(secretInTheLog(game, false), std::nullopt);
    RecordProperty("pages", join({seen.begin(), seen.end()}, " "));
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomPlay,
                         testing::Combine(testing::Values("new", "veteran"), testing::Values("en", "ko")),
                         [](const auto& info) { return cat(std::get<0>(info.param), "_", std::get<1>(info.param)); });

}  // namespace
}  // namespace gorvane
