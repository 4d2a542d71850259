/*
 * Serves the pages that use up heroes: selling them for cubes, feeding them to another hero,
 * fusing two into one and raising one by a grade. Cubes link these paths: `extract` earns them by
 * tier, and `tryCubes` stakes them for both `fuse` and `evolve`. The handlers change the player's
 * state through references and then write the result into `ctx.answer`. Deployed heroes are
 * refused as goods or material.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "standin/pages/Page.h"

namespace standin {
namespace {

constexpr int FUSION_LEVEL = 30, FUSION_CUBES = 3;

bool isDeployed(Context& ctx, const Hero& hero) {
    return std::ranges::count(ctx.player.deploy, hero.id) > 0;
}

// Grades 1 to 3 share tier 1; above that the tier is the grade less two, so grade 6 gives tier 4.
// Tiers count from 1, hence the `- 1` where they index a player's array.
int cubeTier(const Hero& hero) {
    return std::max(1, hero.grade() - 2);
}

Hero& askedFighter(Context& ctx) {
    return ownedFighter(ctx, ctx.integer("hero_id"));
}

/// Turns the heroes of `hero_id` into cubes, and lists them under `gone`.
void extract(Context& ctx, Xml gone) {
    require(ctx.has("hero_id"), "invalid_hero");
    std::map<int, int> cubes_by_tier;
    for (const int id : ctx.integers("hero_id")) {
        const Hero& hero = ownedHero(ctx, id);
        require(hero.grade() >= 3 && hero.grade() <= 6 && !isDeployed(ctx, hero), "hero_no_sell");
        // Enhancement is paid back: a grade 5 hero with `enhance` 2 adds 3 cubes to tier 3.
        // Summing in the map gives one `get_cube` per tier, in rising order.
        cubes_by_tier[cubeTier(hero)] += 1 + hero.enhance;
        writeHero(gone, hero);
        removeHero(ctx, id);
    }
    const Xml rewarded = ctx.answer.add("rewarded");
    for (const auto& [tier, amount] : cubes_by_tier) {
        ctx.player.cubes.at(tier - 1) += amount;
        rewarded.add("get_cube", {{"id", tier}, {"amount", amount}});
    }
    writeCubes(ctx, ctx.answer);
    writePlayer(ctx);
}

void consume(Context& ctx, Hero& hero, const Hero& material) {
    const std::string type = material.model().text("type");
    require(material.id != hero.id && !isDeployed(ctx, material), "not_exist_material");
    require(material.equip == std::array{0, 0, 0}, "material_on_equip");
    require(type != "Enhance" || material.grade() == hero.grade(), "invalid_mix_condition");
    require(type != "MaterialFix" || hero.model().integer("type2") == 1, "invalid_mix_condition");
    // An Enhance hero or a copy of the same model raises `enhance` by one; other material gives
    // experience alone. The limit is tested per material, so a list can fail halfway through.
    if (type == "Enhance" || material.model_id == hero.model_id) {
        require(hero.enhance < MAX_ENHANCE, "max_enhance");
        ++hero.enhance;
        progress(ctx, "HeroCompEnhance");
    }
    spend(ctx, Stock::GOLD, materialCost(material));
    gainHeroExp(hero, materialExp(material));
    writeHero(ctx.answer.child("deleted_hero_list"), material);
    removeHero(ctx, material.id);
}

void compose(Context& ctx) {
    Hero& hero = askedFighter(ctx);
    const Hero before = hero;
    require(ctx.has("material"), "not_exist_material");
    for (const int id : ctx.integers("material")) consume(ctx, hero, ownedHero(ctx, id));
    require(hero.exp > before.exp || hero.enhance > before.enhance, "max_level");
    progress(ctx, "HeroComp");
    writeHero(ctx.answer, hero);
    writePlayer(ctx);
}

/// Spends the cubes and reports the outcome. Each failure makes the next try with that tier likelier.
bool tryCubes(Context& ctx, const Hero& hero, int cubes) {
    spendCubes(ctx, cubeTier(hero), cubes);
    // Fusing and evolving share this bonus, so a failed fusion also helps the next evolution that
    // uses the same tier.
    int& bonus = ctx.player.cube_bonus.at(cubeTier(hero) - 1);
    // The bonus counts hundredths: 10 adds 0.10 to the chance. Dividing by `100.0` keeps the
    // fraction that integer division would drop.
    const bool success = ctx.chance(mixChance(hero) + bonus / 100.0);
    bonus = success ? 0 : bonus + FAILURE_BONUS;
    ctx.answer.set("success", success);
    writeCubes(ctx, ctx.answer);
    return success;
}

void fuse(Context& ctx) {
    // Both are copies, so `first.grade()` can still be read after the two heroes are removed.
    const Hero first = askedFighter(ctx), second = ownedHero(ctx, ctx.integer("mat_hero_id"));
    require(first.id != second.id && first.grade() == second.grade() && first.grade() < 7, "invalid_mix_condition");
    require(std::min(first.level, second.level) >= FUSION_LEVEL, "invalid_mix_condition");
    require(!isDeployed(ctx, first) && !isDeployed(ctx, second), "invalid_mix_condition");
    spend(ctx, Stock::GOLD, mixCost(first));
    if (tryCubes(ctx, first, FUSION_CUBES)) {
        removeHero(ctx, first.id);
        removeHero(ctx, second.id);
        writeHero(ctx.answer, addHero(ctx, randomHeroModel(ctx, first.grade() + 1)));
    }
    progress(ctx, "HeroMix");
    writePlayer(ctx);
}

/// The hero keeps its id, god, slot and equipment, and starts again one grade higher.
void evolve(Context& ctx, bool fixed) {
    Hero& hero = askedFighter(ctx);
    require(hero.grade() >= 3 && hero.grade() <= 6, "invalid_mix_condition");
    // A fully enhanced hero must take the fixed way, and one below the limit the way of chance.
    require(fixed == (hero.enhance >= MAX_ENHANCE), "invalid_mix_condition");
    // The fixed way skips `tryCubes`, so it spends no cubes and `success` has to be set below.
    if (fixed || tryCubes(ctx, hero, evolveCubes(hero))) {
        const int model_id = randomHeroModel(ctx, hero.grade() + 1, hero.model().integer("god"));
        // Fields left out here, such as `enhance`, fall back to their defaults.
        hero = {.id = hero.id, .model_id = model_id, .equip = hero.equip};
        ctx.answer.set("success", 1);
    }
    progress(ctx, "HeroEvolve");
    writeHero(ctx.answer, hero);
    writePlayer(ctx);
}

}  // namespace

void addHeroPages(Site& site) {
    site.page("hero/doSell", {"hero_id"}, [](Context& ctx) { extract(ctx, ctx.answer); });
    site.page("hero/doMultiSell", {"hero_id"}, [](Context& ctx) { extract(ctx, ctx.answer.add("delete_hero_list")); });
    site.page("hero/doComp", {"hero_id", "material", "quest"}, compose);
    site.page("hero/doEvolve", {"hero_id", "quest"}, [](Context& ctx) { evolve(ctx, false); });
    site.page("hero/doEvolveFixed", {"hero_id", "quest"}, [](Context& ctx) { evolve(ctx, true); });
    site.page("town/doHeroMix", {"hero_id", "mat_hero_id", "quest"}, fuse);
}

}  // namespace standin
