/*
 * Reads a roster entry and anchors its relative times to the local clock. setData notes the moment
 * of reading in check_time_, from which able_time and getLoginLast are reckoned.
 */
#include "game/data/model/GuildMember.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/model/HeroModel.h"
#include "game/logic/GuildLogic.h"
#include "platform/base/Numbers.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

double epochSeconds() {
    return Loop::epochNow() / 1000;
}

}  // namespace

void GuildMember::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    if (trade_point_max > 0) {
        tp_update_remain.complete.registerOnce(&GuildLogic::reloadGuild);
        tp_update_remain.setCount(trade_remain);
    }
    // Without a positive id or a known model, the portrait fields keep what they held before.
    if (const auto model = player_hero_id > 0 ? GameData::getHeroModel(player_hero_id) : nullptr) {
        hero_model = model;
        player_image = toInt(model->image);
        player_image_grade = model->grade;
        player_image_god_type = model->god;
    }
    check_time_ = epochSeconds();
    able_time = check_time_ + support_remain;
}

bool GuildMember::isPlayer() const {
    return player_id == GameData::player.id;
}

int GuildMember::getLoginLast() const {
    // With login_before 100 and 30 seconds gone since setData, this gives 130. The lower bound
    // covers a clock that was set back.
    return std::max(0, toInt(login_before + (epochSeconds() - check_time_)));
}

}  // namespace gorvane
