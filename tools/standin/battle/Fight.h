#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/battle/Battle.h"
#include "standin/core/Context.h"

/// From heroes to a battle, and from the battle to its answer.
namespace standin {

/// An army with its commander.
struct Company {
    Hero hero;
    Army army;
};

/// One side of a fight.
struct Host {
    std::string name;
    std::vector<Company> companies;

    int troops() const;
    /// Thins every army alike until only `left` troops remain.
    void reduceTo(int left);
};

/// The armies really deployed, with equipment and the town's bonuses.
Host playerHost(Context& ctx);
/// An opponent whose armies have the size that suits a player level.
Host enemyHost(std::string name, const std::vector<Hero>& heroes, int level);
Host rivalHost(const Row& rival);

struct Outcome {
    bool won = false;
    /// Troops that the enemy lost.
    int damage = 0;
};

/// Fights the player against an enemy and writes all that the playback reads. Refuses a player without an army.
Outcome fight(Context& ctx, Host enemy, const std::optional<Hero>& supporter = {});
/// Experience for the player and the deployed heroes, with the level-up and the quests that it opens.
void grantExperience(Context& ctx, int player_exp, int hero_exp);
/// What closes every battle answer: call it after all other changes.
void finishFight(Context& ctx);

}  // namespace standin
