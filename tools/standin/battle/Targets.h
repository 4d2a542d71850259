#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/core/Context.h"

namespace standin {

/// A rival's attack that the player may still answer.
struct Grudge {
    enum Type { COUNTER = 1, REVENGE };

    int id = 0, rival = 0, type = COUNTER;
    double until = 0;

    STANDIN_SAVED(Grudge, id, rival, type, until)
};

/// Both halves of the target map.
struct Targets {
    static constexpr const char* KEY = "targets";

    int npc = 1;
    std::vector<int> rivals;
    double listed_until = 0;
    /// When each rival's protection ends, by its id.
    std::map<std::string, double> shields;
    /// The newest first.
    std::vector<Grudge> grudges;
    /// The page of the grudges that was last asked for.
    int page = 1;
    /// When a rival attacks next.
    double attacked_at = 0;
    double protected_until = 0;

    STANDIN_SAVED(Targets, npc, rivals, listed_until, shields, grudges, page, attacked_at, protected_until)
};

/// Seconds of protection that a rival has left.
int shieldOf(Context& ctx, int rival_id);
void shield(Context& ctx, int rival_id, int seconds);
/// A `battle_player` with its protection and the kind of fight that it offers.
Xml writeTarget(Context& ctx, Xml parent, int rival_id, int type);
/// The current page of `revenge_player_list`, with `page` and `max_page`.
void writeGrudges(Context& ctx);

}  // namespace standin
