/*
 * Shows a referral milestone and decodes its reward token into a picture, a name and an amount.
 * The token's letter selects the path: 'h' goes to showHero, the rest to showGoods. Both paths
 * also store the decoded reward in the milestone, which is the same record that the claim button
 * hands to PlayerLogic.
 */
#include "game/display/listitem/EventRewardListItem.h"

#include "game/data/RewardToken.h"
#include "game/data/base/EventRewardBase.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/PlayerLogic.h"

namespace gorvane {
namespace {

/// Here every item is the golden key, and cubes count from 0.
int iconOf(const RewardToken& reward) {
    if (reward.letter == 'c') return RewardEntry::GOLDEN_KEY;
    // A cube with id 0 gets the CUBE1 icon, and nameOf calls it grade 1, hence the id + 1 there.
    if (reward.letter == 'C') return RewardEntry::CUBE1 + reward.id;
    return reward.kind();
}

std::string nameOf(const RewardToken& reward) {
    switch (reward.letter) {
        case 'g': return "골드";
        case 'u': return "유닛";
        case '$': return "룬";
        case 'c': return "황금열쇠";
        case 'm': return "마나";
        case 'M': return "생산력";
        case 'a': return "AP";
        case 'H': return "훈장";
        case 'C': return cat(reward.id + 1, "등급 판도라큐브");
        // An unlisted letter gives an empty name, while iconOf still falls back on the token's own
        // kind.
        default: return "";
    }
}

}  // namespace

EventRewardListItem::EventRewardListItem() : Clip("EventRewardListItem") {
    onTap("btn_get", [this] { PlayerLogic::getRecomReward(model_); });
}

void EventRewardListItem::setData(const std::shared_ptr<EventRewardBase>& milestone) {
    model_ = milestone;
    setText("text_title", "누적 ", model_->recom_cnt, "명 추천");
    setText("text_btn", model_->is_get == EventRewardBase::CLAIMED ? "획득 완료" : "보상 받기");
    // A milestone not yet reached is neither CLAIMED nor CLAIMABLE, so it keeps the claim label on
    // a disabled button.
    setEnabled("btn_get", model_->is_get == EventRewardBase::CLAIMABLE);
    const RewardToken reward = RewardToken::parse(model_->reward);
    const bool hero = reward.letter == 'h';
    show("portrait", hero);
    show("mc_resource", !hero);
    hero ? showHero(reward) : showGoods(reward);
}

void EventRewardListItem::showHero(const RewardToken& reward) {
    child<HeroPort>("portrait").setData(reward.a, 0, HeroPort::TINY, reward.b);
    setText("text_name", reward.b, "등급 ", model_->etc);
    setText("text_amount", "x1");
    // The layout differs from that of goods: four entries for a hero, but just icon and amount in
    // showGoods. A reader has to look at the first entry before using the others.
    model_->reward_array = {RewardEntry::HERO, reward.a, reward.b, model_->etc};
}

void EventRewardListItem::showGoods(const RewardToken& reward) {
    setFrame("mc_resource", iconOf(reward));
    setText("text_name", nameOf(reward));
    setText("text_amount", "x", reward.amount);
    model_->reward_array = {iconOf(reward), reward.amount};
}

}  // namespace gorvane
