/*
 * Plays out a seeded fight between two sides and logs every step for the client's playback. The
 * constructor repeats the whole fight with another pace until its log has a fitting length, and
 * the last run is the result that the accessors show. In a run each living fighter takes its turn
 * in slot order, attacking or casting; both go through wound(), which collects the fallen until
 * buryDead() logs them. Chance comes only from the one generator, seeded anew for each run, so
 * equal input gives an equal log.
 */
#include "standin/battle/Battle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace standin {
namespace {

// The accepted length is 432 to 840 frames, and a retry aims at the middle, 636.
constexpr int SHORTEST_FRAMES = 18 * 24;  // the playback's opening adds some three seconds
constexpr int LONGEST_FRAMES = 35 * 24;
constexpr int PACE_ATTEMPTS = 12;
constexpr double SLOWEST_PACE = 0.02;  // a rout is over quickly, not drawn out with pinpricks
constexpr int FULL_CHARGE = 100;
constexpr int ROUNDS_BEFORE_FRENZY = 20;
constexpr int BONUS_STEP = 1500;

int enemySide(const Army& army) {
    return 3 - army.side;
}

double factor(int bonus) {
    // A bonus of 1500 gives 1.15. The floor, reached at -7000, keeps the factor positive, as
    // blow() also divides by it.
    return std::max(0.3, 1 + bonus / BONUS_UNIT);
}

/// Steps of a group wait only after the last one, so that they play together.
template <class List, class Item>
int groupDelay(const List& list, const Item& item) {
    // Three targets get the delays 0, 0 and -1, where -1 stands for the usual wait of the step's
    // type.
    return item == list.back() ? -1 : 0;
}

}  // namespace

Battle::Battle(std::vector<Army> armies, std::optional<Army> supporter, unsigned seed)
    : start_(std::move(armies)), supporter_(supporter), seed_(seed) {
    // This is also the turn order: slot by slot, side 1 before side 2.
    std::ranges::sort(start_, {}, [](const Army& army) { return std::pair(army.slot, army.side); });
    // Every blow scales with the pace, so it changes how long the fight lasts and hardly who wins.
    for (int attempt = 0; attempt < PACE_ATTEMPTS; ++attempt) {
        fight();
        const int length = frames();
        // No frames means that one side had no troops from the start, which no pace can change.
        if (length == 0 || (length >= SHORTEST_FRAMES && length <= LONGEST_FRAMES)) break;
        if (length < SHORTEST_FRAMES && pace_ == SLOWEST_PACE) break;
        // A fight of 212 frames at pace 0.25 is a third of the middle, so the next runs at about
        // 0.083; one of 1272 frames would double the pace. After the last attempt its log stands,
        // whatever its length.
        pace_ = std::max(SLOWEST_PACE, pace_ * length / ((SHORTEST_FRAMES + LONGEST_FRAMES) / 2.0));
    }
}

std::vector<Army> Battle::end() const {
    // Copies just the Army part of each fighter, with the troops left and the bonuses as the moves
    // changed them.
    return {fighters_.begin(), fighters_.end()};
}

int Battle::troops(int side) const {
    int sum = 0;
    for (const Army& army : fighters_) sum += army.side == side ? army.troops : 0;
    return sum;
}

int Battle::startTroops(int side) const {
    int sum = 0;
    for (const Army& army : start_) sum += army.side == side ? army.troops : 0;
    return sum;
}

int Battle::frames() const {
    static const std::map<std::string, int> WAITS = {
        {"aid", 20},  {"forward", 4}, {"backward", 11}, {"white", 3},     {"damage", 3}, {"poison", 11}, {"skill", 18},
        {"dead", 12}, {"buff", 12},   {"state", 12},    {"side_heal", 4}, {"heal", 4},   {"effect", 0}};
    int sum = 0;
    // A type that is recorded with a negative delay must be in WAITS, or at() throws.
    for (const Step& step : log_) sum += step.delay < 0 ? WAITS.at(step.type) : step.delay;
    return sum;
}

void Battle::fight() {
    // Each attempt starts from the same dice and the same armies, so that only the pace differs.
    random_.seed(seed_);
    log_.clear();
    fighters_.clear();
    turn_ = 0;
    // The random first charge, 0 to 99, spreads the first casts over several rounds. The vector
    // does not grow after this loop, so pointers to fighters stay valid during the run.
    for (const Army& army : start_) fighters_.push_back({army, army.troops, 0, 0, 0, 0, roll(FULL_CHARGE)});

    const double pace = pace_;
    for (int round = 0; !over(); ++round) {
        // Ten such rounds make blows about six times as strong. The saved pace is put back at the
        // end, as the constructor scales from it.
        if (round >= ROUNDS_BEFORE_FRENZY) pace_ *= 1.2;  // ends a stand-off between healers
        if (supporter_ && supporter_->move && round % 3 == 0) {
            // Made afresh every third round and kept out of `fighters_`, so it cannot be targeted
            // and carries nothing over.
            Fighter supporter{*supporter_, supporter_->troops};
            ++turn_;
            record("aid", supporter);
            cast(supporter);
        }
        for (Fighter& actor : fighters_) {
            // Checked before each turn, because opponentOf() needs a living enemy.
            if (actor.troops > 0 && !over()) takeTurn(actor);
        }
    }
    pace_ = pace;
}

void Battle::takeTurn(Fighter& actor) {
    ++turn_;
    sufferPoison(actor);
    if (actor.troops == 0) return;
    // A stunned fighter loses its turn: it gains no charge, and its silence does not wear off
    // either.
    if (actor.stunned > 0) return wearOff(actor, actor.stunned, "stun");

    // Adds 25 to 49, so a cast comes on the third or fourth turn after the last. A silenced
    // fighter goes on charging and casts once it is free.
    actor.charge += 25 + roll(25);
    if (actor.move && actor.silenced == 0 && actor.charge >= FULL_CHARGE) {
        actor.charge = 0;
        cast(actor);
    } else {
        attack(actor);
    }
    // Counted down after the action, so a silence of 2 costs two own turns.
    wearOff(actor, actor.silenced, "silent");
}

void Battle::sufferPoison(Fighter& actor) {
    if (actor.poisoned == 0) return;
    wound(actor, actor, "poison", actor.poison_damage);
    buryDead();
    if (actor.troops > 0) wearOff(actor, actor.poisoned, "poison");
}

void Battle::wearOff(Fighter& actor, int& turns, const std::string& status) {
    if (turns > 0 && --turns == 0) record("state", actor, &actor, status + "_out", 0, 6);
}

void Battle::attack(Fighter& actor) {
    Fighter& target = opponentOf(actor);
    record("forward", actor);
    wound(actor, target, "white", blow(actor, target, 1));
    record("backward", actor);
    // Comes after the step back, so that deaths play once the attacker has returned.
    buryDead();
}

void Battle::cast(Fighter& actor) {
    using enum Move::Kind;
    const Move& move = *actor.move;
    record("skill", actor);
    switch (move.kind) {
        case RALLY: return changeBonus(actor, living(actor.side), "atk_inc");
        case GUARD: return changeBonus(actor, living(actor.side), "def_inc");
        case BEWITCH: {
            changeBonus(actor, living(enemySide(actor)), "atk_dec");
            Fighter& target = opponentOf(actor);
            return afflict(actor, target, target.silenced, "silent");
        }
        case HEAL: {
            const Fighters allies = living(actor.side);
            Fighter& weakest =
                **std::ranges::max_element(allies, {}, [](Fighter* ally) { return ally->full - ally->troops; });
            return heal(actor, weakest, "heal", blow(actor, weakest, move.power), 14);
        }
        default: return castAtEnemies(actor, move);
    }
}

void Battle::castAtEnemies(Fighter& actor, const Move& move) {
    using enum Move::Kind;
    const Fighters targets = move.kind == SWEEP ? living(enemySide(actor)) : Fighters{&opponentOf(actor)};
    // The supporter has slot 0: it neither walks nor drains troops for itself.
    const bool on_field = actor.slot > 0;
    if (on_field) record("forward", actor);
    int dealt = 0;
    for (Fighter* target : targets) {
        dealt += wound(actor, *target, "damage", blow(actor, *target, move.power), target == targets.back() ? 8 : 0);
    }
    if (on_field) record("backward", actor);
    buryDead();

    Fighter& target = *targets.front();
    // Half of the troops really lost, rounded up: 101 heal 51.
    if (move.kind == DRAIN && on_field) heal(actor, actor, "side_heal", (dealt + 1) / 2);
    // Only a sweep has several targets, and it has no after-effect, so looking at the first is
    // enough.
    if (target.troops == 0) return;
    if (move.kind == STUN) afflict(actor, target, target.stunned, "stun");
    if (move.kind == SUNDER) changeBonus(actor, targets, "def_dec");
    if (move.kind == POISON) {
        target.poison_damage = blow(actor, target, 0.4);
        afflict(actor, target, target.poisoned, "poison");
    }
}

void Battle::afflict(Fighter& actor, Fighter& target, int& turns, const std::string& status) {
    // One in four resists, which leaves the turns as they were but is still logged.
    const bool resisted = roll(4) == 0;
    if (!resisted) turns = status == "stun" ? 1 : 2;
    record("state", actor, &target, status + (resisted ? "_fail" : "_in"));
}

void Battle::heal(Fighter& actor, Fighter& target, const char* type, int amount, int delay) {
    // Capped at the full strength, while the log gets the whole amount.
    target.troops = std::min(target.full, target.troops + amount);
    record(type, actor, &target, std::to_string(actor.move->effect), amount, delay);
}

void Battle::changeBonus(Fighter& actor, const Fighters& targets, const std::string& name) {
    // The name picks both the bonus and the sign: "def_dec" takes 1500 off the defence. The log
    // holds the step without a sign, and repeated casts add up.
    const int change = name.ends_with("inc") ? BONUS_STEP : -BONUS_STEP;
    for (Fighter* target : targets) {
        (name.starts_with("atk") ? target->attack_bonus : target->defence_bonus) += change;
        record("effect", actor, target, std::to_string(actor.move->effect), 0, 0);
        record("buff", actor, target, name, BONUS_STEP, groupDelay(targets, target));
    }
}

int Battle::wound(const Fighter& actor, Fighter& target, const char* type, int amount, int delay) {
    // A blow of 300 at 120 troops is logged as 300 but takes, and returns, 120.
    const int lost = std::min(target.troops, amount);
    target.troops -= lost;
    const bool by_skill = std::string_view(type) == "damage";
    record(type, actor, &target, by_skill ? std::to_string(actor.move->effect) : "", amount, delay);
    if (target.troops == 0) fallen_.push_back(&target);
    return lost;
}

void Battle::buryDead() {
    for (Fighter* fallen : fallen_) record("dead", *fallen, fallen, {}, 0, groupDelay(fallen_, fallen));
    fallen_.clear();
}

int Battle::blow(const Fighter& actor, const Fighter& target, double power) {
    // Losses weaken a fighter only by half: with 400 of 1000 left it strikes as 700. At pace 0.25,
    // power 1, equal attack and defence, no bonuses and luck 1, that makes 175. The lower clamp
    // lets every blow count, and the upper one keeps the result within an int.
    const double strength = (actor.full + actor.troops) / 2.0;
    const double edge = std::sqrt(actor.attack / std::max(1.0, target.defence)) * factor(actor.attack_bonus) /
                        factor(target.defence_bonus);
    const double luck = 0.85 + roll(31) / 100.0;
    return static_cast<int>(std::clamp(pace_ * power * strength * edge * luck, 1.0, 1e8));
}

Battle::Fighters Battle::living(int side) {
    Fighters found;
    for (Fighter& fighter : fighters_) {
        if (fighter.side == side && fighter.troops > 0) found.push_back(&fighter);
    }
    return found;
}

Battle::Fighter& Battle::opponentOf(const Fighter& actor) {
    const Fighters enemies = living(enemySide(actor));
    const auto facing = std::ranges::find(enemies, actor.slot, [](Fighter* enemy) { return enemy->slot; });
    // Prefers the enemy in the same slot and rolls only when that one is gone. Without any enemy,
    // roll(0) would divide by zero.
    return facing != enemies.end() ? **facing : *enemies[static_cast<size_t>(roll(static_cast<int>(enemies.size())))];
}

void Battle::record(const char* type, const Army& actor, const Army* target, std::string name, int value, int delay) {
    log_.push_back({turn_, type, actor.side, actor.slot, target ? target->side : 0, target ? target->slot : 0,
                    std::move(name), value, delay});
}

}  // namespace standin
