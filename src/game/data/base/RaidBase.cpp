/*
 * Follows the raid from one server answer to the next and reacts to what changed between them.
 * setData() compares the old phase with the new one, asks for boss and player details when the
 * raid is another one, and announces the end of a fight. Two countdowns ask for the next answer.
 * The boss's line-up comes separately through updateBossInfo(), and setBoss() turns it into an
 * opponent for the battle screens.
 */
#include "game/data/base/RaidBase.h"

#include <algorithm>
#include <utility>

#include "game/control/PopupControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/RaidLog.h"
#include "game/display/popup/battle/RaidEndPopup.h"
#include "game/logic/RaidLogic.h"
#include "platform/base/Numbers.h"
#include "platform/text/WrittenText.h"

namespace gorvane {
namespace {

constexpr int RETRY_SECONDS = 5;
constexpr int SOON_SECONDS = 7200;

}  // namespace

RaidBase::RaidBase() {
    // Both countdowns end in the same request: one at the expected change of phase, the other as a
    // repeat when that moment has already passed.
    update_remain.complete.register_(&RaidLogic::raidInfo);
    retry_update.complete.register_(&RaidLogic::raidInfo);
}

void RaidBase::setData(const Xml& raid) {
    // These three have to be read before the answer overwrites the fields, since the checks below
    // compare old with new.
    const int previous_seq = seq;
    const bool was_fighting = event_type == "boss";
    const bool was_alive = event_hp > 0;

    id = raid.integer("id");
    seq = raid.integer("seq");
    // Each part of the answer is optional, and an absent one leaves the stored values alone.
    if (const Xml event = raid.child("event")) takePhase(event);
    if (const Xml next = raid.child("next")) takeNextPhase(next);
    if (raid.has("log_list")) log_list = bindAll<RaidLog>(raid.rows("log_list", "log"));
    if (const Xml players = raid.child("player_list")) takeTopThree(players);

    // seq starts at 0 and clear() puts it back there, so the first answer with another seq also
    // loads the details.
    if (seq != previous_seq) {
        RaidLogic::raidBossInfo();
        RaidLogic::raidPlayerInfo();
    }

    // The boss either outlives its phase or drops to 0 HP. Both need the previous answer to have
    // been in the "boss" phase, and a fall also needs HP above 0 before. A boss that falls while
    // the phase is still "boss" is thus not announced again when "boss_end" follows with 0 HP.
    const bool survived = event_type == "boss_end" && event_hp > 0;
    const bool fell = was_alive && event_hp <= 0;
    if (!was_fighting || !(survived || fell)) return;
    if (TempData::raid_battle_in_state) {
        TempData::raid_end_state = true;
    } else {
        onEnd();
    }
}

void RaidBase::takePhase(const Xml& event) {
    event_type = event.text("type");
    event_notice = bounded(event.text("notice"), Written::body);
    event_title = bounded(event.text("title"), Written::line);
    event_hp = event.integer("hp");
    event_hp_max = event.integer("max_hp");
}

void RaidBase::takeNextPhase(const Xml& next) {
    next_type = next.text("type");
    next_remain = next.real("remain");
    // The fraction is dropped, so 0.4 seconds left count as 0 and start the retry at once.
    const int seconds = toInt(next_remain);
    update_remain.setCount(seconds);
    if (seconds <= 0) retry_update.setCount(RETRY_SECONDS);
}

void RaidBase::takeTopThree(const Xml& player_list) {
    top3_list = bindAll<BattlePlayer>(player_list.children("battle_player"));
    for (const auto& player : top3_list) {
        if (player->rank == 1) rank1 = player;
        if (player->rank == 2) rank2 = player;
        if (player->rank == 3) rank3 = player;
    }
}

void RaidBase::clear() {
    id = seq = event_hp = event_hp_max = 0;
    next_remain = 0;
    boss_id = npc_id1 = npc_id2 = npc_id3 = 0;
    boss_level = npc_level1 = npc_level2 = npc_level3 = 0;
    // Without a phase chk_progress() gives NOTHING, and the next setData() sees no fight that
    // could have ended.
    event_type.reset();
    event_notice = event_title = next_type = "";
    rank1 = rank2 = rank3 = battle_boss = nullptr;
    log_list.reset();
    top3_list.clear();
}

// The order of the tests matters: a running boss phase is settled by HP alone, and only then does
// the countdown count. With a boss next in 3600 seconds, "none" gives FIRST_BOSS_SOON and other
// phases NEXT_BOSS_SOON; at exactly 7200 it is not soon yet.
int RaidBase::chk_progress() const {
    if (!event_type) return NOTHING;
    if (event_type == "boss") return event_hp > 0 ? BOSS_ALIVE : PHASE_OVER;
    if (next_type != "boss") return PHASE_OVER;
    const bool soon = update_remain.count < SOON_SECONDS;
    if (event_type == "none") return soon ? FIRST_BOSS_SOON : NOTHING;
    return soon ? NEXT_BOSS_SOON : PHASE_OVER;
}

int RaidBase::getCurHp() const {
    if (event_hp <= 0) return 0;
    // 5 HP of 1000 are 0.5 percent, which truncates to 0 and is lifted to 1, so 0 is kept for a
    // dead boss. 100.0 makes the product a double, which large HP cannot overflow.
    return std::max(1, toInt(ratioOf(100.0 * event_hp, event_hp_max)));
}

// Needs the boss_id from updateBossInfo(); without a model the former battle_boss stays. The
// result is a snapshot, so later HP changes need another call.
void RaidBase::setBoss() {
    const auto model = boss_id > 0 ? GameData::getHeroModel(boss_id) : nullptr;
    if (!model) return;
    auto boss = std::make_shared<BattlePlayer>();
    boss->is_npc = true;
    boss->id = BOSS_TARGET_ID;
    boss->name = model->name;
    boss->god = model->god;
    boss->type = 3;
    boss->level = 99;
    // For the boss this is the HP in percent, not a number of troops.
    boss->amount = getCurHp();
    boss->deploy_model1 = boss_id;
    boss->deploy_model2 = npc_id1;
    boss->deploy_model3 = npc_id2;
    boss->deploy_model4 = npc_id3;
    battle_boss = std::move(boss);
}

void RaidBase::updateBossInfo(const Xml& answer) {
    for (const Xml& npc : answer.rows("npc_list", "npc")) {
        const auto take = [&](int& model_id, int& level) {
            model_id = npc.integer("model_id");
            level = npc.integer("level");
        };
        // Position 1 is the boss and 2 to 4 are its companions. A position that the answer leaves
        // out keeps its model and level.
        switch (npc.integer("idx")) {
            case 1: take(boss_id, boss_level); break;
            case 2: take(npc_id1, npc_level1); break;
            case 3: take(npc_id2, npc_level2); break;
            case 4: take(npc_id3, npc_level3); break;
            default: break;
        }
    }
}

void RaidBase::onEnd() const {
    PopupControl::open<RaidEndPopup>(event_hp <= 0 ? RaidEndPopup::BOSS_DEFEATED : RaidEndPopup::BOSS_SURVIVED);
}

}  // namespace gorvane
