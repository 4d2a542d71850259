/*
 * Turns heroes and their troops into armies, lets Battle decide the fight and writes the answer
 * that the client replays. playerHost() and enemyHost() each build a Host; fight() joins the two,
 * adds the bonuses between facing gods through lineUp() and writes both sides, the armies and the
 * log. Its Outcome tells the caller who won and what the enemy lost, while the functions for
 * experience and for closing a fight add their parts to the same answer.
 */
#include "standin/battle/Fight.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/battle/Rivals.h"
#include "standin/battle/Targets.h"
#include "standin/core/Quests.h"
#include "standin/core/Rules.h"
#include "standin/core/Text.h"
#include "standin/core/Writers.h"

namespace standin {
namespace {

/// Opponents pull their blows during the tutorial, which a new player must get through.
constexpr double TUTORIAL_ATTACK = 0.08;

int bonusOf(double fraction) {
    // Ten-thousandths: 0.07 becomes 700. Rounded, because a product slightly below the whole
    // number would otherwise lose one.
    return static_cast<int>(std::lround(fraction * BONUS_UNIT));
}

std::optional<Move> moveOf(const Hero& hero) {
    using enum Move::Kind;
    static const std::map<std::string, std::pair<Move::Kind, double>> MOVES = {
        {"attack", {STRIKE, 2}}, {"volley", {SWEEP, 0.8}},  {"drain", {DRAIN, 1.4}}, {"poison", {POISON, 1.2}},
        {"stun", {STUN, 1.4}},   {"sunder", {SUNDER, 1.5}}, {"heal", {HEAL, 1.5}},   {"rally", {RALLY, 0}},
        {"guard", {GUARD, 0}},   {"weaken", {BEWITCH, 0}}};
    const Row skill = World::find("skill", hero.model().integer("skill1"));
    // Without a skill the fighter never casts and only attacks.
    if (!skill) return {};
    // A skill kind that is not in the table makes at() throw. The kinds with power 0 change
    // bonuses and strike no blow.
    const auto [kind, power] = MOVES.at(skill.text("kind"));
    return Move{kind, skill.id(), power};
}

Company muster(const Hero& hero, int side, int slot, int troops) {
    Army army{.side = side, .slot = slot, .god = hero.model().integer("god"), .troops = troops, .move = moveOf(hero)};
    army.attack = heroAtk(hero);
    army.defence = heroDef(hero);
    return {hero, army};
}

/// The sum of each effect kind ("A", "BAO", ...) over what a hero wears.
std::map<std::string, double> wornEffects(Context& ctx, const Hero& hero) {
    std::map<std::string, double> sums;
    for (const Equip& equip : ctx.state.equips) {
        if (equip.hero_id != hero.id) continue;
        for (const std::string& token : split(equip.effect + " " + equip.magic_effect, ' ')) {
            std::vector<std::string> parts = split(token, '*');
            // Makes sure that the two number parts exist, even for a token that lacks them.
            parts.resize(3);
            // The parts are kind, base and gain per level: "A*10*2" on a piece of level 4 adds 10
            // + 3 * 2 = 16 to "A".
            sums[parts[0]] += toReal(parts[1]) + (equip.level - 1) * toReal(parts[2]);
        }
    }
    return sums;
}

/// Both sides' armies, each with the bonus for facing the god that its own beats.
std::vector<Army> lineUp(const std::vector<Company>& companies) {
    std::vector<Army> armies;
    for (const Company& company : companies) {
        // Works on a copy, so the companies keep their values without this bonus.
        Army& army = armies.emplace_back(company.army);
        const auto beaten = [&](const Company& other) {
            // God 1 beats 2, 2 beats 3 and 3 beats 1, and only the opponent in the same slot
            // counts.
            return other.army.side != army.side && other.army.slot == army.slot && other.army.god == army.god % 3 + 1;
        };
        if (std::ranges::any_of(companies, beaten)) army.attack_bonus += bonusOf(World::tunable("RateGodBonusAtk"));
    }
    return armies;
}

Xml writeArmy(Xml parent, const Army& army) {
    // The client cuts the fraction times 10000 toward zero, so it gets a hair more than the exact value.
    const auto fraction = [](int bonus) { return bonus == 0 ? 0 : (bonus + std::copysign(0.01, bonus)) / BONUS_UNIT; };
    return parent.add("object", {{"side", army.side}, {"idx", army.slot}, {"god", army.god}, {"amount", army.troops}})
        .set({{"b_atk", fraction(army.attack_bonus)}, {"b_def", fraction(army.defence_bonus)}});
}

void writeArmies(Context& ctx, const Battle& battle, const std::vector<Company>& companies) {
    const Xml start = ctx.answer.add("start_list"), end = ctx.answer.add("end_list"), revive = ctx.answer.add("revive");
    for (const Army& army : battle.start()) {
        // The search finds its company, since the battle's armies were made from these companies
        // and keep their side and slot.
        const Hero& hero = std::ranges::find_if(companies, [&](const Company& company) {
                               return company.army.side == army.side && company.army.slot == army.slot;
                           })->hero;
        const Row troop = World::get("troop", hero.model().integer("unit"));
        const Xml out = writeArmy(start, army);
        // Research is stored from index 0 while troop ids start at 1. Enemy units are shown at
        // level 1.
        out.add("unit", {{"level", army.side == 1 ? ctx.town.research.at(troop.id() - 1) : 1}})
            .copy(troop, {"id", "image"});
        writeHero(out, hero);
        // Lists what the player's armies started with, not what they lost.
        if (army.side == 1) revive.add("object", {{"idx", army.slot}, {"amount", army.troops}});
    }
    for (const Army& army : battle.end()) writeArmy(end, army);
}

void writeLog(Xml list, const Battle& battle) {
    for (const Step& step : battle.log()) {
        const Xml out = list.add("log").attribute("turn", step.turn).attribute("type", step.type);
        out.attribute("s_side", step.s_side).attribute("s_idx", step.s_idx);
        out.attribute("t_side", step.t_side).attribute("t_idx", step.t_idx);
        out.attribute("name", step.name).attribute("value", step.value).attribute("delay", step.delay);
    }
}

void writeSide(Context& ctx, const Battle& battle, int side, const std::string& name) {
    ctx.answer.add("battle_main", {{"side", side}, {"name", name}, {"amount", battle.startTroops(side)}})
        .set("lost_amount", battle.startTroops(side) - battle.troops(side));
}

}  // namespace

int Host::troops() const {
    int sum = 0;
    for (const Company& company : companies) sum += company.army.troops;
    return sum;
}

void Host::reduceTo(int left) {
    int full = troops();
    for (Company& company : companies) {
        // Each share is taken from what is still left, so rounding loses nobody. Three companies
        // of 10 reduced to 10: 10 * 10 / 30 = 3, then 10 * 7 / 20 = 3, then 10 * 4 / 10 = 4. The
        // 64-bit product cannot overflow.
        const int share = static_cast<int>(int64_t{company.army.troops} * left / full);
        full -= std::exchange(company.army.troops, share);
        left -= share;
    }
    // A company whose share was rounded down to nothing does not take the field.
    std::erase_if(companies, [](const Company& company) { return company.army.troops == 0; });
}

Host playerHost(Context& ctx) {
    Host host{ctx.player.name, {}};
    // Only the part above 1 is kept, so that the town's share and the worn effects can be added up
    // as fractions.
    double shared_attack = townFactor(ctx.town, HALL) - 1, shared_defence = townFactor(ctx.town, FORTRESS) - 1;
    for (int slot = 1; slot <= 4; ++slot) {
        const Hero* hero = deployedHero(ctx, slot);
        if (!hero) continue;
        const int troops = troopAmount(ctx.state, hero->model().integer("unit"));
        Army& army = host.companies.emplace_back(muster(*hero, 1, slot, troops)).army;
        auto worn = wornEffects(ctx, *hero);
        army.attack += worn["A"];
        army.defence += worn["D"];
        army.attack_bonus = bonusOf(worn["BAO"]);
        army.defence_bonus = bonusOf(worn["BDO"]);
        // These two effects help every company, not just the wearer's. They are therefore summed
        // over all heroes first and handed out in the second loop.
        shared_attack += worn["BAA"];
        shared_defence += worn["BDA"];
    }
    for (Company& company : host.companies) {
        company.army.attack_bonus += bonusOf(shared_attack);
        company.army.defence_bonus += bonusOf(shared_defence);
    }
    return host;
}

Host enemyHost(std::string name, const std::vector<Hero>& heroes, int level) {
    Host host{std::move(name), {}};
    int slot = 0;
    for (const Hero& hero : heroes) {
        ++slot;
        // Later slots get fewer troops: at level 18 the first four use the amounts of levels 14,
        // 12, 10 and 8.
        Army& army = host.companies.emplace_back(muster(hero, 2, slot, troopsAtLevel(level * (8 - slot) / 9))).army;
        // One percent for every two full levels: level 7 gives 0.03, or 300.
        army.attack_bonus = army.defence_bonus = bonusOf(level / 2 * 0.01);
    }
    return host;
}

Host rivalHost(const Row& rival) {
    return enemyHost(rival.text("name"), rivalHeroes(rival), rival.integer("level"));
}

Outcome fight(Context& ctx, Host enemy, const std::optional<Hero>& supporter) {
    const Host own = playerHost(ctx);
    // Must come before the supporter's troops are worked out, which divides by the number of
    // companies.
    require(!own.companies.empty(), "need_deploy_unit");
    std::vector<Company> companies = own.companies;
    for (Company& company : enemy.companies) {
        // `enemy` was passed by value, so the weaker attack lasts for this fight only.
        if (!ctx.player.tutorialed) company.army.attack *= TUTORIAL_ATTACK;
        companies.push_back(company);
    }
    std::optional<Army> aid;
    if (supporter) {
        // The supporter brings the average strength of the player's companies, in slot 0, which no
        // company uses.
        aid = muster(*supporter, 1, 0, own.troops() / static_cast<int>(own.companies.size())).army;
        writeHero(ctx.answer.add("aid"), *supporter);
    }

    // The constructor fights the whole battle, so everything below only reports it.
    const Battle battle(lineUp(companies), aid, static_cast<unsigned>(ctx.random(0, 1'000'000'000)));
    writeSide(ctx, battle, 1, own.name);
    writeSide(ctx, battle, 2, enemy.name);
    writeArmies(ctx, battle, companies);
    writeLog(ctx.answer.add("log_list"), battle);
    ctx.answer.set("battle_result", battle.won() ? "Win" : "Lose");
    // The enemy's losses are reported after a defeat too.
    return {battle.won(), battle.startTroops(2) - battle.troops(2)};
}

void grantExperience(Context& ctx, int player_exp, int hero_exp) {
    const Xml list = ctx.answer.add("hero_list");
    for (int slot = 1; slot <= 4; ++slot) {
        if (Hero* hero = deployedHero(ctx, slot)) {
            // Every deployed hero gets the full amount, not a share, and gets it before being
            // written, so the list shows the new values.
            gainHeroExp(*hero, hero_exp);
            writeHero(list, *hero);
        }
    }
    ctx.answer.set("new_exp", player_exp);
    if (gainExp(ctx, player_exp)) writeTownEffect(ctx);
    writeNewQuests(ctx);
}

void finishFight(Context& ctx) {
    // The client empties its revenge list on a battle answer that lacks one.
    writeGrudges(ctx);
    writePlayer(ctx);
}

}  // namespace standin
