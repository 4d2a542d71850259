/*
 * Prepares the fusion of TempData::selected_hero with a second hero of the same grade. In redraw,
 * showHeroPanel must run first, because it sets enabled, on which the candidate list and the taps
 * depend. A tap sets or clears TempData::selected_material_hero and refreshes only the list and
 * the material part. At the end mix runs the checks in refusal, asks about worn items if need be,
 * and opens the start dialog.
 */
#include "game/display/page/bg/HeroMixPage.h"

#include <algorithm>

#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/popup/mix/HeroMixStartPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<HeroMixPage> HERO_MIX_PAGE("HeroMixPage");

constexpr int MIX_LEVEL = 30;
constexpr int MIX_CUBES = 3;
constexpr int TOP_GRADE = 7;
// Frame numbers of mc_block, one for each reason that holds up a fusion.
constexpr int BLOCK_FOR_CUBES = 1, BLOCK_FOR_LEVEL = 2;
constexpr Color FEW_CUBES_COLOR = Color::rgb(0xFE1F1F);
constexpr Color COST_COLOR = Color::rgb(0xFFFFFF), TOO_DEAR_COLOR = Color::rgb(0xFF4C23);

// A hero of TOP_GRADE never counts as short of cubes; refusal turns it away by its grade instead.
// Below that, 3 cubes of its tier are enough and 2 are not.
bool lacksCubes(const Hero& hero) {
    return hero.grade < TOP_GRADE && GameData::player.getCubeCount(cubeTier(hero.grade)) < MIX_CUBES;
}

std::vector<HeroPtr> candidatesFor(const Hero& first) {
    std::vector<HeroPtr> heroes = GameData::hero_list;
    // Deployed heroes stay in the list; tapHero turns them down with a message.
    std::erase_if(heroes, [&](const HeroPtr& hero) {
        return hero->level < MIX_LEVEL || hero->id == first.id || hero->grade != first.grade;
    });
    return heroes;
}

/// Null when the two may be fused.
const char* refusal(const HeroPtr& hero, const HeroPtr& material) {
    // Must come first, since the checks below read through both pointers. Only the first reason
    // that applies is reported.
    if (!hero || !material) return "재료로 사용할 영웅을 선택해 주세요";
    if (GameData::getHeroDeployIdx(hero->id) != 0) {
        return "첫 번째 슬롯의 영웅이 군단에 \n편성되어 있습니다. \n\n편성해제 후 다시 시도하세요.";
    }
    if (hero->level < MIX_LEVEL || material->level < MIX_LEVEL) return "30레벨의 영웅만 합성할 수 있습니다.";
    if (hero->grade == TOP_GRADE) return "6+등급은 아직 합성할 수 없습니다.";
    if (hero->mix_cost > GameData::player.gold) return "골드가 부족합니다.";
    return nullptr;
}

void openStartDialog() {
    PopupControl::open<HeroMixStartPopup>();
}

}  // namespace

HeroMixPage::HeroMixPage() : Page("HeroMixPage") {
    onTap("btn_back", &HeroMixPage::onBackButton);
    onTap("btn_mix", &HeroMixPage::mix);
    listenOnStage(GameData::player, &HeroMixPage::redraw);
}

void HeroMixPage::pageIn() {
    // Cleared before the redraw, which reads it, so a material left from an earlier visit is not
    // shown for another hero.
    TempData::selected_material_hero = nullptr;
    redraw();
    rows_.scroll.disable = false;
    rows_.scroll.gotoTop();
}

void HeroMixPage::pageOut() {
    rows_.scroll.disable = true;
}

void HeroMixPage::onBackButton() {
    hide("mc_first");
    hide("mc_second");
    // Both choices are dropped before the hero page is loaded, so neither is still selected there.
    TempData::selected_hero = TempData::selected_material_hero = nullptr;
    PageControl::load("hero");
}

void HeroMixPage::redraw() {
    showHeroPanel();
    showCandidates();
    showMaterial();
}

void HeroMixPage::showHeroPanel() {
    const HeroPtr hero = TempData::selected_hero;
    // The index is the grade less 2, so a grade 3 hero reads the bonus at index 1.
    const int bonus = hero ? std::min(100, GameData::player.getCubeBonus(hero->grade - 2)) : 0;
    setText("text_bonus", "+", bonus, "%");
    setGauge("bar_bonus", bonus, 100);
    // The sum is capped as well as the bonus: a mix_prob of 0.5 with a bonus of 25 shows 75%, and
    // 0.75 with 50 comes to 125 and shows 100%.
    setText("text_chance", hero ? std::min(100, toInt(hero->mix_prob * 100 + bonus)) : 0, "%");

    const bool too_young = hero && hero->level < MIX_LEVEL;
    // Cubes are looked at only once the level is high enough, so at most one of the two reasons
    // holds and the block has a single frame to show.
    const bool few_cubes = hero && !too_young && lacksCubes(*hero);
    // Also false without a hero, though the block then stays hidden.
    enabled = hero && !too_young && !few_cubes;
    show("mc_block", too_young || few_cubes);
    setFrame("mc_block", too_young ? BLOCK_FOR_LEVEL : BLOCK_FOR_CUBES);
    showPortrait("mc_first", enabled ? hero : nullptr);

    const int tier = hero && !too_young ? cubeTier(hero->grade) : 1;
    setFrame("mc_tier", tier);
    setFrame("mc_cube", tier);
    // Tiers start at 1, so 0 matches no counter and leaves them all in their usual colour.
    showCubes(few_cubes ? tier : 0);
}

void HeroMixPage::showCubes(int short_tier) {
    for (int tier = 1; tier <= Player::CUBE_TIERS; ++tier) {
        TextField& counter = text(cat("text_cube", tier));
        counter.setText(Numeric::commaInt(GameData::player.getCubeCount(tier)));
        counter.setColor(tier == short_tier ? FEW_CUBES_COLOR : cube_color_);
    }
}

void HeroMixPage::showCandidates() {
    const HeroPtr first = TempData::selected_hero;
    // An empty list when no fusion is possible also removes rows drawn earlier and brings up the
    // blank notice.
    rows_.show(enabled && first ? candidatesFor(*first) : std::vector<HeroPtr>(),
               [](HeroListItem& row, const HeroPtr& hero) {
                   row.setData(hero);
                   row.show("red", hero == TempData::selected_material_hero);
               });
    show("mc_blank", rows_.size() == 0);
}

void HeroMixPage::showMaterial() {
    const HeroPtr hero = TempData::selected_hero;
    // A material counts only beside a first hero, which also keeps the cost below from reading
    // through a null pointer.
    const HeroPtr material = hero ? TempData::selected_material_hero : nullptr;
    const int cost = material ? hero->mix_cost : 0;
    showPortrait("mc_second", material);
    show("mc_plus", material != nullptr);
    show("btn_mix", material != nullptr);
    show("mc_disable_mix", material == nullptr);
    setText("text_cost", Numeric::commaInt(cost));
    text("text_cost").setColor(GameData::player.gold < cost ? TOO_DEAR_COLOR : COST_COLOR);
}

void HeroMixPage::showPortrait(std::string_view part, const HeroPtr& hero) {
    show(part, hero != nullptr);
    if (hero) child<HeroPort>(part).setHero(*hero, HeroPort::LARGE);
}

void HeroMixPage::tapHero(const HeroPtr& hero) {
    if (!enabled) return;
    if (GameData::getHeroDeployIdx(hero->id) != 0) {
        return showMessage("군단에 편성된 영웅은 합성재료로 \n사용할 수 없습니다.");
    }
    // A second tap on the same hero clears the choice, and a tap on another replaces it, so there
    // is one material at most.
    TempData::selected_material_hero = hero == TempData::selected_material_hero ? nullptr : hero;
    // The hero panel does not depend on the material, so it needs no redraw here.
    showCandidates();
    showMaterial();
}

void HeroMixPage::mix() {
    // As long as a fusion is running, taps are dropped without a message.
    if (TownLogic::isMixing()) return;
    const HeroPtr hero = TempData::selected_hero;
    const HeroPtr material = TempData::selected_material_hero;
    if (const char* reason = refusal(hero, material)) return showMessage(reason);
    // By now refusal has made sure that both pointers are set. Items on either hero lead to the
    // question first.
    if (!hero->have_equip() && !material->have_equip()) return openStartDialog();
    ask("아이템이 장착된 영웅이\n포함되어 있습니다.\n계속하시겠습니까?", &openStartDialog);
}

}  // namespace gorvane
