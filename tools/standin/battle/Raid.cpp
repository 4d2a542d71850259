/*
 * Works out the world boss raid on demand from the clock, since nothing runs between requests.
 * currentRaid opens a new cycle when one has passed and then books the rivals' hits that have come
 * due; raidPhase and bossIsUp go through it and so judge a caught-up raid. Remaining health is not
 * stored but derived from the list of hits.
 */
#include "standin/battle/Raid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "standin/core/Rules.h"
#include "standin/core/Text.h"

namespace standin {
namespace {

// The ends count from the boss's arrival and must rise, because raidPhase takes the first one not
// yet reached: 600, 630, 690 and 780 seconds.
constexpr RaidPhase PHASES[] = {{"boss", "boss_end", Raid::BOSS_SECONDS},
                                {"boss_end", "reward", Raid::BOSS_SECONDS + 30},
                                {"reward", "none", Raid::BOSS_SECONDS + 90},
                                {"none", "boss", Raid::BOSS_SECONDS + 180}};
constexpr int CYCLE_SECONDS = PHASES[3].end;
constexpr int HIT_SECONDS = 8;
constexpr int HERO_LEVEL = 60;

/// Left alone, the rivals take about two thirds of the boss.
void letRivalsStrike(Raid& raid, double now) {
    const std::vector<Row>& rivals = World::rows("rival");
    while (raid.hp() > 0 && raid.struck_at + HIT_SECONDS <= std::min(now, raid.began_at + Raid::BOSS_SECONDS)) {
        raid.struck_at += HIT_SECONDS;
        // Taken from the hit count and `seq`, not from the random generator. With 10 hits and seq
        // 2, turn is 72, which adds 72 % 23 = 3 damage.
        const size_t turn = raid.hits.size() * 7 + static_cast<size_t>(raid.seq);
        const Row& rival = rivals[turn % rivals.size()];
        const int damage = 30 + 6 * rival.integer("level") + static_cast<int>(turn % 23);
        // The cap keeps the points of all hits from adding up to more than the boss's health.
        raid.hits.push_back({rival.id(), std::min(damage, raid.hp()), raid.struck_at});
    }
}

}  // namespace

Row Raid::boss() const {
    const std::vector<Row>& bosses = World::rows("boss");
    return bosses[static_cast<size_t>(seq - 1) % bosses.size()];
}

std::vector<Hero> Raid::heroes() const {
    std::vector<Hero> heroes;
    for (const std::string& id : split(boss().text("heroes"), ' ')) heroes.push_back(makeHero(toInt(id), HERO_LEVEL));
    return heroes;
}

int Raid::hp() const {
    int left = boss().integer("hp");
    for (const RaidHit& hit : hits) left -= hit.point;
    return std::max(0, left);
}

int Raid::pointsOf(int id) const {
    int sum = 0;
    for (const RaidHit& hit : hits) sum += hit.by == id ? hit.point : 0;
    return sum;
}

Raid& currentRaid(Context& ctx) {
    Raid& raid = ctx.section<Raid>();
    if (const double cycles = std::floor((ctx.now - raid.began_at) / CYCLE_SECONDS); cycles >= 1) {
        const double began_at = raid.began_at + cycles * CYCLE_SECONDS;
        // However many cycles were missed, `seq` grows by one. After 2000 seconds two cycles have
        // passed, so the new boss came at 1560 and has stood for 440. Fields not named here, `rp`
        // and `rest_until`, return to their defaults; only `coin` is carried over.
        raid = {.seq = raid.seq + 1, .began_at = began_at, .struck_at = began_at, .hits = {}, .coin = raid.coin};
    }
    letRivalsStrike(raid, ctx.now);
    return raid;
}

RaidPhase raidPhase(Context& ctx) {
    const double elapsed = ctx.now - currentRaid(ctx).began_at;
    for (const RaidPhase& phase : PHASES) {
        if (elapsed < phase.end) return phase;
    }
    return PHASES[3];
}

bool bossIsUp(Context& ctx) {
    const Raid& raid = currentRaid(ctx);
    return ctx.player.tutorialed && raid.hp() > 0 && ctx.now < raid.began_at + Raid::BOSS_SECONDS;
}

}  // namespace standin
