/*
 * Shows a guild mate's lent hero and counts down its rest. setData ends any earlier countdown,
 * fills the row and lets startRest cover it if able_time is still ahead. The countdown is driven
 * by the battle map page's timer, which calls protectRemain until unreg uncovers the row.
 */
#include "game/display/listitem/SupportListItem.h"

#include "game/common/data/ClockText.h"
#include "game/data/model/GuildMember.h"
#include "game/data/model/HeroModel.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/page/bg/BattleListPageMap.h"

namespace gorvane {
namespace {

// Null while there is no battle map page; the callers then leave the timer out.
RemainTimer* heartbeat() {
    auto* map = PageControl::getPage<BattleListPageMap>("battle_map");
    return map ? &map->remain : nullptr;
}

}  // namespace

void SupportListItem::setData(std::shared_ptr<GuildMember> member) {
    model = std::move(member);
    // A reused row may still be counting for the earlier mate. Without this, a rested hero would
    // inherit the old lock and cover, as startRest returns early for it.
    unreg();
    hide("mc_selected");
    setHtml("text_name", "<font color='#FFFFFF'>", escapeHtml(model->player_name), "</font>");
    setText("text_level", "Lv.", model->player_level);
    show("mc_god", model->player_image_god_type != 0);
    setFrame("mc_god", model->player_image_god_type);
    if (const auto hero = GameData::getHeroModel(model->support_hero_model)) showHero(*hero, model->support_hero_level);
    startRest();
}

void SupportListItem::showHero(const HeroModel& hero, int level) {
    child<HeroPort>("mc_hero").setData(toInt(hero.image), 0, HeroPort::UNCHANGED, hero.grade);
    setText("text_atk", Numeric::commaIntPoint(hero.get_atk(level)));
    setText("text_def", Numeric::commaIntPoint(hero.get_def(level)));
    const bool skilled = hero.skill1_image > 0;
    show("mc_skill", skilled);
    setFrame("mc_skill", hero.skill1_image);
    setText("text_skill_name", skilled ? hero.skill1_name : "");
    setText("text_skill_desc", skilled ? hero.skill1_desc : "");
}

void SupportListItem::startRest() {
    // The clock is in milliseconds and able_time in seconds, hence the division.
    const double seconds_left = model->able_time - Loop::epochNow() / 1000;
    if (seconds_left <= 0) return;
    remain_support = toInt(seconds_left);
    battle_lock = true;
    show("mc_block");
    if (RemainTimer* timer = heartbeat()) listen(*timer, &SupportListItem::protectRemain);
}

// Each signal takes one off: from 3 the text shows 2, then 1, and the third signal uncovers the
// row.
void SupportListItem::protectRemain() {
    if (--remain_support <= 0) return unreg();
    setText("mc_block/text_remain", clockText(remain_support));
}

void SupportListItem::unreg() {
    battle_lock = false;
    hide("mc_block");
    if (RemainTimer* timer = heartbeat()) timer->unregister(owned(&SupportListItem::protectRemain));
}

}  // namespace gorvane
