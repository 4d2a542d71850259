/*
 * Turns the state of the game into the elements that pages put in their answers. The player's
 * element is the widest: it gathers the player's own fields, the stocks that grow with time, the
 * town and the deployed heroes, and then lets the hooks of other pages add theirs. Times go out as
 * seconds remaining, not as moments. Elements made with child are found again on a second call,
 * while those made with add are appended each time.
 */
#include "standin/core/Writers.h"

#include <algorithm>
#include <string>

#include "standin/core/Rules.h"
#include "standin/core/Site.h"

namespace standin {
namespace {

template <class Levels>
std::string twoDigitsEach(const Levels& levels) {
    std::string digits;
    // Adding 100 and dropping the first digit pads to two places: 7 becomes 107, then 07. Levels
    // 0, 12 and 3 give 001203. This holds for levels from 0 to 99.
    for (const int level : levels) digits += std::to_string(100 + level).substr(1);
    return digits;
}

// The cost is that of reaching the given level, so the row for level 4 holds the price of going
// from 3 to 4.
void writeBuildRow(Xml parent, int building, int level) {
    const BuildCost cost = buildCost(building, level);
    parent.add("build_num", {{"build_id", building}, {"level", level}, {"req", cost.req}, {"time", cost.time}})
        .set({{"gold", cost.gold}, {"mana", cost.mana}, {"medal", cost.medal}})
        .set("effect1", buildEffect(building, level));
}

void writeTown(Context& ctx, Xml out) {
    const Town& town = ctx.town;
    out.set({{"build", twoDigitsEach(town.build)}, {"build_id", town.build_id}});
    out.set({{"research", twoDigitsEach(town.research)}, {"research_id", town.research_id}});
    // An id of 0 means that no work is under way; the end time is then ignored and 0 is written.
    out.set("build_remain", town.build_id ? ctx.secondsUntil(town.build_end) : 0);
    out.set("research_remain", town.research_id ? ctx.secondsUntil(town.research_end) : 0);
    // Both lists are appended, not looked up, so a second call for the same answer would repeat
    // them.
    const Xml current = out.add("curr_build"), next = out.add("next_build");
    for (const Row& building : World::rows("building")) {
        // Building ids count from 1 and the array from 0. A world row whose id lies outside the
        // array makes at throw.
        const int level = town.build.at(building.id() - 1);
        writeBuildRow(current, building.id(), level);
        // A building at its highest level has no next row, so next_build can be shorter than
        // curr_build.
        if (level < building.integer("max_level")) writeBuildRow(next, building.id(), level + 1);
    }
}

// Writes three fields from one name: for ap they are ap, max_ap and ap_update_remain. The time in
// since is when the stock last grew, and tick names the tunable with the seconds between two
// steps.
void writeGrowing(Context& ctx, Xml out, const std::string& name, int amount, int cap, double since, const char* tick) {
    out.set({{name, amount}, {"max_" + name, cap}});
    // A full stock waits for nothing, so it shows 0. With a tick of 300 and the last growth 100
    // seconds ago, 200 seconds remain.
    out.set(name + "_update_remain", amount < cap ? ctx.secondsUntil(since + World::tunable(tick)) : 0);
}

void writeArmy(Context& ctx, Xml out) {
    for (int slot = 1; slot <= 4; ++slot) {
        const Hero* deployed = deployedHero(ctx, slot);
        // Empty slots are written too. They keep the default id and model of a Hero, but the level
        // is forced to 0.
        const Hero hero = deployed ? *deployed : Hero{.level = 0};
        const std::string n = std::to_string(slot);
        out.set({{"deploy" + n, hero.id}, {"deploy_level" + n, hero.level}, {"deploy_model" + n, hero.model_id}});
    }
    out.set("deploy_select", ctx.player.deploy_select);
}

// The slot name is both the model's attribute that holds the skill id and the prefix of the fields
// written. When the world has no such skill, the row is false and the fields come out as 0 and
// empty text, without an error.
void writeSkill(Xml out, const Row& model, const std::string& slot) {
    const Row skill = World::find("skill", model.integer(slot.c_str()));
    out.set({{slot + "_image", skill.id()}, {slot + "_name", skill.text("name")}});
    out.set({{slot + "_desc", skill.text("desc")}, {slot + "_short_desc", skill.text("name")}});
}

}  // namespace

// Cost grows with the square of the level. For a price of 100, level 4 takes 1600 gold, 800 mana
// and 80 for time, and has req 3. Level 11 takes 12100 gold, 1 medal, no mana and 605 for time. A
// building that the world lacks throws.
BuildCost buildCost(int building, int level) {
    const int price = World::get("building", building).integer("price") * level * level;
    // Never mana and medals at once: screens have room for two costs.
    return {.req = std::max(1, level - 1),
            .gold = price,
            .mana = level > 3 && level <= 10 ? price / 2 : 0,
            .medal = level > 10 ? level - 10 : 0,
            .time = 5 * level * level};
}

void writePlayer(Context& ctx) {
    const Player& p = ctx.player;
    const Town& town = ctx.town;
    // Here set returns the root, so rank and player end up side by side beneath it.
    const Xml out = ctx.answer.set("rank", playerRank(p)).child("player");
    out.set({{"id", p.id}, {"name", p.name}, {"god", p.god}, {"tutorialed", p.tutorialed}, {"level", p.level}});
    // Experience is a running total, not a count within the level. The two thresholds around it
    // give the progress: with 100 and 200 as bounds, 150 is halfway.
    out.set({{"exp", p.exp}, {"prev_exp", playerExpAt(p.level)}, {"next_exp", playerExpAt(p.level + 1)}});
    out.set("next_exp2", playerExpAt(p.level + 2));
    out.set({{"territory", p.territory}, {"win", p.win}, {"lose", p.lose}, {"dungeon", p.dungeon}});
    out.set({{"gold", p.gold}, {"max_gold", maxStock(town)}, {"mana", p.mana}, {"max_mana", maxStock(town)}});
    out.set({{"medal", p.medal}, {"cash", p.cash}, {"chocolate", p.chocolate}, {"chocolate_state", p.chocolate_state}});
    out.set({{"count_hero", ctx.state.heroes.size()}, {"count_equip", ctx.state.equips.size()}});
    out.set({{"hero_cnt", p.hero_cnt}, {"gacha_point", p.gacha_point}, {"review_event", p.review_event}});
    writeGrowing(ctx, out, "ap", p.ap, maxAp(p), p.ap_at, "TimeApUp");
    writeGrowing(ctx, out, "bp", p.bp, maxBp(p), p.bp_at, "TimeBpUp");
    writeGrowing(ctx, out, "tgold", town.tgold, maxMine(town), town.tgold_at, "TimeTgoldUp");
    writeGrowing(ctx, out, "tmana", town.tmana, maxMine(town), town.tmana_at, "TimeTmanaUp");
    writeTown(ctx, out);
    writeArmy(ctx, out);
    // The hooks run last. As set replaces a field that is already there, a hook can override what
    // was written above.
    for (const auto& add : ctx.site.on_player) add(ctx, out);
}

void writeTownEffect(Context& ctx) {
    const State& state = ctx.state;
    // Gold and mana share one yield, so a change to mineYield moves both fields.
    ctx.answer.child("town_effect")
        .set({{"build_speed", townFactor(state.town, CONSTRUCTION)}, {"research_speed", townFactor(state.town, LAB)}})
        .set({{"tgold_tick_amount", mineYield(state.town)}, {"tmana_tick_amount", mineYield(state.town)}})
        .set({{"max_hero", maxHeroes(state)}, {"max_equip", maxEquips(state)}})
        .set({{"enhance_rate", enhanceRate(state)}, {"battle_refresh_cost", battleRefreshCost(state)}});
}

void writeCubes(Context& ctx, Xml parent) {
    const auto &cubes = ctx.player.cubes, &bonus = ctx.player.cube_bonus;
    // The index is the grade less one. The first bonus field carries no digit, unlike the other
    // three.
    parent.child("player_cube")
        .set({{"grade1", cubes[0]}, {"grade2", cubes[1]}, {"grade3", cubes[2]}, {"grade4", cubes[3]}})
        .set({{"bonus", bonus[0]}, {"bonus2", bonus[1]}, {"bonus3", bonus[2]}, {"bonus4", bonus[3]}});
}

// The amount is read at the time of the call, so change the stock first. Each call appends another
// element, even for an item already listed.
Xml writeItem(Context& ctx, Xml parent, int item_id) {
    return parent.add("cash_item", {{"id", item_id}, {"amount", itemAmount(ctx, item_id)}});
}

// Appends the hero with its stored values and with the figures derived from them, such as
// strength, prices and chances. The derived ones are worked out on each call, so write the hero
// after changing its level, equipment or enhancement.
Xml writeHero(Xml parent, const Hero& hero, const std::string& name) {
    const Row model = hero.model();
    const int grade = hero.grade();
    const Xml out = parent.add(name, {{"id", hero.id}, {"model_id", hero.model_id}, {"level", hero.level}});
    // A model without a type counts as Normal, so the field is not left empty.
    out.set({{"type", model.has("type") ? model.text("type") : "Normal"}, {"max_level", heroMaxLevel(hero)}});
    out.set({{"exp", hero.exp}, {"prev_exp", heroExpAt(grade, hero.level)}});
    // At the highest level there is no next threshold, and -1 says so.
    out.set("next_exp", hero.level >= heroMaxLevel(hero) ? -1 : heroExpAt(grade, hero.level + 1));
    // These two come from the model row as text; one that the row lacks is written as an empty
    // field.
    out.set({{"atk", heroAtk(hero)}, {"def", heroDef(hero)}}).copy(model, {"diff_atk", "diff_def"});
    out.set({{"equip1", hero.equip[0]}, {"equip2", hero.equip[1]}, {"equip3", hero.equip[2]}});
    out.set({{"enhance", hero.enhance}, {"enhance_max", MAX_ENHANCE}, {"mix_cube_cost", evolveCubes(hero)}});
    out.set({{"mix_prob", mixChance(hero)}, {"mix_cost", mixCost(hero)}, {"mix_bonus", FAILURE_BONUS}});
    out.set({{"material_exp", materialExp(hero)}, {"material_cost", materialCost(hero)}});
    out.set("sell_value", sellValue(hero));
    writeSkill(out, model, "skill1");
    writeSkill(out, model, "skill2");
    return out;
}

// Both prices are worked out from the equipment as it stands, so write it after an enhancement,
// not before. The returned handle is the new element, to which a caller can add more fields.
Xml writeEquip(Xml parent, const Equip& equip, const std::string& name) {
    return parent.add(name, {{"id", equip.id}, {"model_id", equip.model_id}, {"level", equip.level}})
        .set({{"effect", equip.effect}, {"magic", equip.magic}, {"magic_effect", equip.magic_effect}})
        .set({{"hero_id", equip.hero_id}, {"sell_price", sellPrice(equip)}, {"enhance_cost", enhanceCost(equip)}});
}

}  // namespace standin
