/*
 * Plays a war between two guilds on copies of their members taken at the declaration. Nothing runs
 * between requests: currentWar replays the rival attacks that have come due and concludes the war
 * when its time is up. Every replayed attack goes through strike, which can also end the war early
 * by wearing out a side. The guilds' `war_until` and win and loss counts are kept in step in the
 * Guilds section.
 */
#include "standin/battle/War.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "standin/battle/Fight.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int MAX_DEFENDERS = 7;
constexpr int WAIT_SECONDS = 30;
constexpr int FIGHT_SECONDS = 420;
constexpr int REWARD_SECONDS = 90;
constexpr int ATTACK_SECONDS = 15;

WarSide enlist(Context& ctx, const Guild& guild) {
    WarSide side{guild.id, guild.name, guild.shortcut, WAR_REVIVES, {}};
    const auto add = [&](int id, int level, const Host& host) {
        // At least one troop, because front() passes over a warrior without any, and a revive
        // could not bring back one whose `full` is 0.
        const int troops = std::max(1, host.troops());
        side.warriors.push_back({id, level, host.name, troops, troops});
    };
    if (guild.id == ctx.section<Guilds>().own_id) add(ctx.player.id, ctx.player.level, playerHost(ctx));
    for (const Member& member : guild.members) {
        const Row rival = World::get("rival", member.id);
        add(member.id, rival.integer("level"), rivalHost(rival));
    }
    // The strongest defend, and of those the weakest stands in front.
    std::ranges::stable_sort(side.warriors, std::greater(), &Warrior::full);
    // Only the defenders are turned round. Armies of 80, 70, 60, 50, 40, 30, 20 and 10 end up as
    // 20 to 80 in rising order, with the 10 still last.
    std::reverse(side.warriors.begin(), side.warriors.begin() + side.defenderCount());
    return side;
}

void conclude(Context& ctx, War& war, double time) {
    // By shares, or the larger guild would win by standing still.
    const auto share = [&](int side) { return war.sides[side].strength() * war.sides[1 - side].defenderCount(); };
    // Multiplying crosswise compares strength per defender without division. Strength 10 with 7
    // defenders against 5 with 3 gives 30 against 35, so side 1 wins. A tie also goes to side 1,
    // the guild that was attacked.
    war.winner = share(0) > share(1) ? 0 : 1;
    // An early victory pulls `end_at` forward, so the time until removeAt() runs from the real
    // end.
    war.end_at = ctx.section<Guilds>().war_until = time;
    if (Guild* winner = findGuild(ctx, war.sides[war.winner].guild_id)) ++winner->win;
    if (Guild* loser = findGuild(ctx, war.sides[1 - war.winner].guild_id)) ++loser->lose;
}

void letRivalAttack(Context& ctx, War& war) {
    // Moves on even when nobody is ready, or the loop in currentWar would never finish.
    war.attacked_at += ATTACK_SECONDS;
    // The sides take turns: the first attack, 15 seconds after the start, gives 1 and belongs to
    // side 1, the next to side 0. Rounding absorbs small errors in the floating-point times.
    const int side = static_cast<int>(std::lround((war.attacked_at - war.start_at) / ATTACK_SECONDS) % 2);
    std::vector<Warrior*> ready;
    for (Warrior& warrior : war.sides[side].warriors) {
        if (warrior.id != ctx.player.id && warrior.attacks < WAR_ATTACKS) ready.push_back(&warrior);
    }
    if (ready.empty()) return;
    Warrior& attacker = *ctx.pick(ready);
    // The damage is 40 to 90 percent of the attacker's full army, whatever troops it has left as a
    // defender.
    strike(ctx, side, attacker, attacker.full * ctx.random(40, 90) / 100, war.attacked_at);
}

}  // namespace

int WarSide::defenderCount() const {
    return std::min(MAX_DEFENDERS, static_cast<int>(warriors.size()));
}

Warrior* WarSide::front() {
    for (int slot = 0; slot < defenderCount(); ++slot) {
        if (warriors[slot].troops > 0) return &warriors[slot];
    }
    return nullptr;
}

int WarSide::strength() const {
    // Each revive is worth a whole line of defenders: 7 defenders with 2 revives and 3 still
    // standing make 14 + 3 = 17.
    int sum = defenderCount() * revives;
    for (int slot = 0; slot < defenderCount(); ++slot) sum += warriors[slot].troops > 0;
    return sum;
}

double War::removeAt() const {
    return end_at + REWARD_SECONDS;
}

Warrior* War::find(int warrior_id) {
    for (WarSide& side : sides) {
        const auto found = std::ranges::find(side.warriors, warrior_id, &Warrior::id);
        if (found != side.warriors.end()) return &*found;
    }
    return nullptr;
}

War& currentWar(Context& ctx) {
    War& war = ctx.section<War>();
    if (war.id == 0) return war;
    while (!war.over() && war.attacked_at + ATTACK_SECONDS <= std::min(ctx.now, war.end_at)) letRivalAttack(ctx, war);
    // Due attacks are replayed before this, as one of them may already have decided the war at an
    // earlier time.
    if (!war.over() && ctx.now >= war.end_at) conclude(ctx, war, war.end_at);
    const WarSide& own = war.sides[ownSide(ctx)];
    // ownSide answers 1 for a guild that is on neither side, so the guild's id has to be compared
    // as well.
    if (own.guild_id != ctx.section<Guilds>().own_id ||
        !std::ranges::count(own.warriors, ctx.player.id, &Warrior::id)) {
        war = {};
    }
    return war;
}

bool atWar(Context& ctx) {
    const War& war = currentWar(ctx);
    return war.id != 0 && ctx.now < war.removeAt();
}

int ownSide(Context& ctx) {
    return ctx.section<War>().sides[0].guild_id == ctx.section<Guilds>().own_id ? 0 : 1;
}

void declareWar(Context& ctx, const Guild& declaring, const Guild& target) {
    // Resets everything of the last war, including its log, winner and `rewarded`.
    War& war = ctx.section<War>() = {};
    war.id = ctx.nextId();
    war.sides = {enlist(ctx, declaring), enlist(ctx, target)};
    // Starting `attacked_at` at the start keeps rivals from attacking during the 30 seconds of
    // waiting.
    war.start_at = war.attacked_at = ctx.now + WAIT_SECONDS;
    war.end_at = ctx.section<Guilds>().war_until = war.start_at + FIGHT_SECONDS;
    war.declared_day = ctx.today();
}

void strike(Context& ctx, int side, Warrior& attacker, int damage, double time) {
    War& war = ctx.section<War>();
    WarSide& enemy = war.sides[1 - side];
    // Needs a war that is not over: until then each side has a front defender, because a side that
    // loses its last one is revived or the war concludes below.
    Warrior& defender = *enemy.front();
    // Points count only troops really lost: 100 damage against 30 troops scores 30.
    damage = std::min(damage, defender.troops);
    defender.troops -= damage;
    defender.defences += defender.troops > 0;
    attacker.point += damage;
    ++attacker.attacks;
    // Logged before any revive, so a fallen defender is recorded with 0 left.
    war.log.push_back({side, attacker.id, defender.id, defender.troops, time});

    if (enemy.front()) return;
    // The spent side now has strength 0, so conclude picks the attacker's side.
    if (enemy.revives == 0) return conclude(ctx, war, time);
    --enemy.revives;
    // A revive refills the whole side, not just its defenders.
    for (Warrior& warrior : enemy.warriors) warrior.troops = warrior.full;
}

}  // namespace standin
