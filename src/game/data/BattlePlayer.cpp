/*
 * Fills a list entry from XML, picks its portrait from the deployed heroes and counts its time
 * limits down from the moment the data arrived.
 */
#include "game/data/BattlePlayer.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/model/HeroModel.h"
#include "platform/base/Numbers.h"
#include "platform/loop/Loop.h"

namespace gorvane {

void BattlePlayer::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    is_npc = element.integer("is_npc") == 1;
    // The remaining times count from here, so they need no timer of their own.
    update_time_ = Loop::epochNow() / 1000;
    // Has to follow the binding, which fills the deploy fields it reads.
    takePortrait();
}

void BattlePlayer::setArenaData(const Xml& element) {
    if (!element) return;
    level = element.integer("level");
    image = element.integer("image");
    name = element.text("name");
    god = element.integer("image_god");
    guild_name = element.text("guild_name");
}

int BattlePlayer::getOnBattleRemain() const {
    return secondsLeft(on_battle_remain);
}

int BattlePlayer::getOnRevengeRemain() const {
    return secondsLeft(on_revenge_remain);
}

int BattlePlayer::getModelId(int slot) const {
    return nthOf(slot, {deploy_model1, deploy_model2, deploy_model3, deploy_model4});
}

int BattlePlayer::getModelLevel(int slot) const {
    return nthOf(slot, {deploy_level1, deploy_level2, deploy_level3, deploy_level4});
}

void BattlePlayer::takePortrait() {
    // Takes the first filled slot: models 0, 0, 17, 5 give slot 3. With no hero or an unknown
    // model, `image` keeps its bound value.
    int slot = 1;
    while (slot <= Player::ARMY_SLOTS && getModelId(slot) <= 0) ++slot;
    if (slot > Player::ARMY_SLOTS) return;

    const HeroModelPtr model = GameData::getHeroModel(getModelId(slot));
    if (!model) return;
    image = toInt(model->image);
    image_grade = model->grade;
    image_idx = slot;
}

int BattlePlayer::secondsLeft(int bound_seconds) const {
    if (bound_seconds == 0) return -1;
    // Of 60 seconds, 45 passed leave 15. The `max` keeps a clock set back from lengthening the
    // wait.
    return bound_seconds - std::max(0, toInt(Loop::epochNow() / 1000 - update_time_));
}

}  // namespace gorvane
