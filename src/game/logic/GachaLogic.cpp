/*
 * Loads the summoning offers, sends a summon and reveals the heroes that it brings. The answer
 * adds the heroes to `GameData` straight away; the reveal is display only and follows after an
 * effect. The heroes still to be shown wait in `show_hero_list`, from which `nextShow` takes one
 * per call.
 */
#include "game/logic/GachaLogic.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/common/net/Comm.h"
#include "game/control/EffectControl.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/model/GambleModel.h"
#include "game/display/popup/HeroPopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Renew.h"
#include "platform/loop/Loop.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

constexpr int REVEAL_DELAY = 46;

/// What is left of the latest reveal.
std::deque<HeroPtr> show_hero_list;

void gambleListLoaded(const Xml& answer) {
    auto offers = bindAll<GambleModel>(answer.rows("gamble_model_list", "gamble_model"));
    // Offers with nothing available are dropped. The stable sort keeps the answer's order among
    // equal `idx`: 2, 1, 2 becomes 1, 2, 2.
    std::erase_if(offers, [](const auto& offer) { return offer->available <= 0; });
    std::ranges::stable_sort(offers, {}, &GambleModel::idx);
    GameData::gamble_list = std::move(offers);
    // Tells the player's listeners that the list has changed, so it must follow the assignment.
    GameData::player.update();
}

void reveal(const std::deque<HeroPtr>& heroes) {
    EffectControl::playEffect("NewBoxEffect", {0, 0});
    Loop::afterFrames(REVEAL_DELAY, [heroes] {
        SoundControl::play("gacha_card");
        // Replaces the list, so heroes left from an earlier reveal are not shown any more. This
        // call opens the first card; each further card needs a `nextShow` of its own.
        show_hero_list = heroes;
        GachaLogic::nextShow();
    });
}

void gachaLoaded(const Xml& answer) {
    std::deque<HeroPtr> heroes;
    for (const Xml& element : answer.rows("hero_list", "hero")) heroes.push_back(GameData::addHero(element));
    CashItemLogic::updateCashItem(answer.child("cash_item"));
    QuestLogic::progressUpdate(answer);
    GameData::updatePlayer(answer);
    reveal(heroes);
    InterDevice::call_googlegames_unlock_achievement.updateWithParam(Setting::ACHIEVEMENT_SUMMON);
}

}  // namespace

void GachaLogic::gameble_info() {
    Comm::action("cash/GambleList", &gambleListLoaded);
}

void GachaLogic::gacha(int gacha_id, int type) {
    Comm::action("cash/doGacha", &gachaLoaded,
                 {{"gacha_id", gacha_id}, {"type", type}, {"quest", QuestLogic::progress("Gacha")}});
}

void GachaLogic::nextShow() {
    if (show_hero_list.empty()) return;
    const HeroPtr hero = show_hero_list.front();
    // Taken out before the card opens, so that a `nextShow` made from the card goes on to the
    // following hero. The pointer was copied above because the pop destroys the front element.
    show_hero_list.pop_front();
    PopupControl::open<HeroPopup>(hero, "simple");
}

void GachaLogic::reset() {
    renew(show_hero_list);
}

}  // namespace gorvane
