/*
 * Fills a fresh game from the first veteran_account or new_account row of the world, and registers
 * that step and recover as hooks. Levels and growth clocks go straight into the state, while the
 * stock and the heroes go through grant and addHero.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "standin/pages/Page.h"

namespace standin {
namespace {

template <size_t N>
void readLevels(std::array<int, N>& levels, const std::string& list) {
    const std::vector<std::string> numbers = split(list, ' ');
    // Fewer numbers than slots leave the rest as they were; more make at throw.
    for (size_t i = 0; i < numbers.size(); ++i) levels.at(i) = toInt(numbers[i]);
}

void seedHeroes(Context& ctx, const Row& account) {
    for (const Row& row : account.children("hero")) {
        // An absent count reads as 0 and still gives one hero.
        for (int i = 0; i < std::max(1, row.integer("count")); ++i) {
            Hero& hero = addHero(ctx, row.integer("model"), std::max(1, row.integer("level")));
            hero.enhance = row.integer("enhance");
            // Slots count from 1. If a row has both a slot and a count, the last hero made takes
            // the slot.
            if (row.has("slot")) ctx.player.deploy.at(row.integer("slot") - 1) = hero.id;
        }
    }
}

void seed(Context& ctx, bool veteran) {
    const Row account = World::rows(veteran ? "veteran_account" : "new_account").at(0);
    Player& player = ctx.player;
    player.name = account.text("name");
    player.god = account.integer("god");
    player.tutorialed = veteran;
    player.level = account.integer("level");
    // The row counts experience from the start of its level, while the player keeps a total. The
    // level must be set before this and before the limits below.
    player.exp = playerExpAt(player.level) + account.integer("exp");
    player.territory = account.integer("territory");
    player.win = account.integer("win");
    player.lose = account.integer("lose");
    player.ap = maxAp(player);
    player.bp = maxBp(player);
    grant(ctx, account.text("stock"));

    Town& town = ctx.town;
    readLevels(town.build, account.text("build"));
    readLevels(town.research, account.text("research"));
    town.tgold = town.tmana = account.integer("mined");
    // All four stocks start growing from this moment.
    player.ap_at = player.bp_at = town.tgold_at = town.tmana_at = ctx.now;
    seedHeroes(ctx, account);
}

}  // namespace

void addAccount(Site& site) {
    site.on_seed.push_back(seed);
    site.on_request.push_back(recover);
}

}  // namespace standin
