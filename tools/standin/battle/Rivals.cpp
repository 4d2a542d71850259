/*
 * Turns the world's rival rows into opponents and writes them, and the player, as `battle_player`
 * elements of one shape. A rival's heroes are not stored but computed from its level, god and id,
 * so its lineup stays the same between calls. Ranks are counted from territory at each call, while
 * rivalsNear draws at random.
 */
#include "standin/battle/Rivals.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "standin/core/Rules.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

int fighterModel(int grade, int god, int variety) {
    const std::vector<int> ids = fighterModels(grade, god);
    // The remainder lets any non-negative number choose a model, so a rival's id can serve as
    // variety.
    return ids.at(variety % ids.size());
}

std::string tagOf(const Guild* guild) {
    return guild ? guild->shortcut : "";
}

}  // namespace

std::vector<Hero> heroesOfLevel(int level, int god, int variety) {
    constexpr int GOD_SHIFTS[] = {0, 1, 0, 2};
    std::vector<Hero> heroes;
    // One hero at level 1, two from level 2, three from level 4 and four from level 6.
    for (int slot = 0; slot < std::min(4, 1 + level / 2); ++slot) {
        // The first hero is computed as if six levels higher: at level 10 its grade is 1 + 16 / 8
        // = 3, the others' is 1 + 10 / 8 = 2.
        const int grade = std::min(7, 1 + (level + (slot == 0 ? 6 : 0)) / 8);
        // Gods run from 1 to 3 and wrap round: god 3 shifted by 1 gives 1. Slots 0 and 2 share a
        // god, so `slot / 2` moves the later one on to the next model.
        const int model = fighterModel(grade, (god - 1 + GOD_SHIFTS[slot]) % 3 + 1, variety + slot / 2);
        heroes.push_back(makeHero(model, std::clamp(level * 3 / 2 - slot, 1, heroMaxLevel(makeHero(model)))));
    }
    return heroes;
}

Row rivalNamed(const std::string& name) {
    for (const Row& rival : World::rows("rival")) {
        if (rival.text("name") == name) return rival;
    }
    return {};
}

std::vector<Hero> rivalHeroes(const Row& rival) {
    return heroesOfLevel(rival.integer("level"), rival.integer("god"), rival.id());
}

int rivalRank(const Context& ctx, const Row& rival) {
    const int territory = rival.integer("territory");
    const auto ahead = [&](const Row& other) { return other.integer("territory") > territory; };
    // A tie with the player puts the player ahead, but tied rivals share a rank. With territory
    // 50, against a player with 50 and rivals with 80 and 50, the rank is 1 + 1 + 1 = 3.
    return 1 + (ctx.player.territory >= territory) +
           static_cast<int>(std::ranges::count_if(World::rows("rival"), ahead));
}

std::vector<int> rivalsNear(Context& ctx, int count) {
    constexpr size_t NEIGHBOURS = 16;
    std::vector<Row> near = World::rows("rival");
    std::ranges::stable_sort(near, {}, [&](const Row& it) { return std::abs(it.integer("level") - ctx.player.level); });
    // The world needs at least 16 rivals, as resize would fill up a shorter list with default
    // rows. `count` may not exceed 16 either, because each draw below removes its row to keep the
    // ids different.
    near.resize(NEIGHBOURS);
    std::vector<int> ids;
    while (std::ssize(ids) < count) {
        const auto drawn = near.begin() + ctx.random(0, static_cast<int>(near.size()) - 1);
        ids.push_back(drawn->id());
        near.erase(drawn);
    }
    return ids;
}

std::string guildTagOf(Context& ctx, int rival_id) {
    return tagOf(guildOfRival(ctx, rival_id));
}

Xml writeLineup(Xml out, const std::vector<Hero>& heroes) {
    int slot = 0;
    for (const Hero& hero : heroes) {
        const std::string n = std::to_string(++slot);
        out.set({{"deploy_model" + n, hero.model_id}, {"deploy_level" + n, hero.level}});
    }
    // Without heroes there is no first one to take the image from, so neither image nor deploy
    // fields are written.
    return heroes.empty() ? out : out.copy(heroes.front().model(), {"image"});
}

Xml writeRival(Context& ctx, Xml parent, const Row& rival) {
    const Xml out = parent.add("battle_player").copy(rival, {"id", "name", "level", "god", "territory"});
    out.set({{"rank", rivalRank(ctx, rival)}, {"guild_name", guildTagOf(ctx, rival.id())}});
    return writeLineup(out, rivalHeroes(rival));
}

Xml writeSelf(Context& ctx, Xml parent) {
    const Player& player = ctx.player;
    const Xml out = parent.add("battle_player", {{"id", player.id}, {"name", player.name}, {"level", player.level}});
    out.set({{"god", player.god}, {"territory", player.territory}, {"rank", playerRank(player)}});
    out.set("guild_name", tagOf(findGuild(ctx, ctx.section<Guilds>().own_id)));
    std::vector<Hero> heroes;
    for (int slot = 1; slot <= 4; ++slot) {
        // Empty slots are skipped and later heroes move up: heroes in slots 1 and 3 are written as
        // 1 and 2.
        if (const Hero* hero = deployedHero(ctx, slot)) heroes.push_back(*hero);
    }
    return writeLineup(out, heroes);
}

}  // namespace standin
