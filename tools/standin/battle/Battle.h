#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace standin {

constexpr double BONUS_UNIT = 10000;

/// What a hero's skill does on the field.
struct Move {
    enum class Kind { STRIKE, SWEEP, DRAIN, HEAL, POISON, STUN, SUNDER, RALLY, GUARD, BEWITCH };
    Kind kind = Kind::STRIKE;
    /// Number of the client's effect clip.
    int effect = 0;
    /// In plain blows.
    double power = 1;
};

/// One slot's troops as they take the field.
struct Army {
    int side = 1;
    int slot = 1;
    int god = 1;
    int troops = 0;
    double attack = 1;
    double defence = 1;
    /// Ten-thousandths, like `defence_bonus`.
    int attack_bonus = 0;
    int defence_bonus = 0;
    std::optional<Move> move;
};

/// One line of a battle log. Slot 0 is the supporter, or nobody.
struct Step {
    int turn = 0;
    std::string type;
    int s_side = 0, s_idx = 0, t_side = 0, t_idx = 0;
    std::string name;
    int value = 0;
    int delay = -1;
};

/// A seeded fight to the last army, paced so that its playback takes about half a minute.
class Battle {
public:
    Battle(std::vector<Army> armies, std::optional<Army> supporter, unsigned seed);

    const std::vector<Step>& log() const { return log_; }
    const std::vector<Army>& start() const { return start_; }
    std::vector<Army> end() const;
    bool won() const { return troops(2) == 0; }
    int troops(int side) const;
    int startTroops(int side) const;
    /// Display frames that the log takes to play.
    int frames() const;

private:
    struct Fighter : Army {
        int full = 0;
        /// Own turns left.
        int poisoned = 0, silenced = 0, stunned = 0;
        int poison_damage = 0;
        int charge = 0;
    };
    using Fighters = std::vector<Fighter*>;

    void fight();
    void takeTurn(Fighter& actor);
    void sufferPoison(Fighter& actor);
    void wearOff(Fighter& actor, int& turns, const std::string& status);
    void attack(Fighter& actor);
    void cast(Fighter& actor);
    void castAtEnemies(Fighter& actor, const Move& move);
    void afflict(Fighter& actor, Fighter& target, int& turns, const std::string& status);
    void heal(Fighter& actor, Fighter& target, const char* type, int amount, int delay = -1);
    void changeBonus(Fighter& actor, const Fighters& targets, const std::string& name);
    int wound(const Fighter& actor, Fighter& target, const char* type, int amount, int delay = -1);
    void buryDead();
    int blow(const Fighter& actor, const Fighter& target, double power);
    Fighters living(int side);
    Fighter& opponentOf(const Fighter& actor);
    bool over() const { return troops(1) == 0 || troops(2) == 0; }
    int roll(int sides) { return static_cast<int>(random_() % static_cast<unsigned>(sides)); }
    void record(const char* type, const Army& actor, const Army* target = nullptr, std::string name = {}, int value = 0,
                int delay = -1);

    std::vector<Army> start_;
    std::optional<Army> supporter_;
    unsigned seed_;
    double pace_ = 0.25;
    std::vector<Fighter> fighters_;
    Fighters fallen_;
    std::vector<Step> log_;
    std::mt19937 random_;
    int turn_ = 0;
};

}  // namespace standin
