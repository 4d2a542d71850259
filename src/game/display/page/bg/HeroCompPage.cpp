/*
 * Lets the player pick heroes to be used up for the one in TempData::selected_hero and sends them
 * off. A tap on a row reaches tapHero, which takes a pick back or hands a new one to considerPick;
 * that refuses it, asks first, or adds it and redraws. The picks live in
 * TempData::selected_comp_material rather than in the page, and compose checks them once more
 * before it calls TownLogic::heroComp.
 */
#include "game/display/page/bg/HeroCompPage.h"

#include <algorithm>
#include <tuple>

#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroParts.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<HeroCompPage> HERO_COMP_PAGE("HeroCompPage");

// Rules out the hero itself and deployed heroes. An Enhance material must have the hero's own
// grade, and a MaterialFix needs a hero whose type2 is 1; other types pass.
bool canFeed(const Hero& hero, const Hero& material) {
    if (material.id == hero.id || GameData::getHeroDeployIdx(material.id) != 0) return false;
    if (material.type == "Enhance") return material.grade == hero.grade;
    return material.type != "MaterialFix" || hero.type2 == 1;
}

// Tells whether the material counts as one step of enhancement, which isWasted adds up.
bool enhances(const Hero& hero, const Hero& material) {
    return material.model_id == hero.model_id || (material.type == "Enhance" && material.grade == hero.grade);
}

std::vector<HeroPtr> candidatesFor(const Hero& hero) {
    std::vector<HeroPtr> heroes = GameData::hero_list;
    std::erase_if(heroes, [&](const HeroPtr& material) { return !canFeed(hero, *material); });
    // A later field counts only when the earlier ones are equal. The id at the end settles full
    // ties, so rows keep their places between redraws.
    std::ranges::sort(heroes, std::less(), [](const HeroPtr& each) {
        return std::tuple(each->get_comp_order(), each->get_type(), each->grade, each->level, each->id);
    });
    return heroes;
}

/// A hero at its level cap gains from nothing but a further enhancement.
bool isWasted(const Hero& hero, const Hero& material) {
    if (hero.level < hero.max_level) return false;
    // Picks already made use up steps too. With enhance at 2 and one enhancing pick, a further one
    // makes 2 + 1 + 1 = 4 and is refused if FULL_ENHANCE is below 4.
    const auto steps = std::ranges::count_if(TempData::selected_comp_material,
                                             [&](const HeroPtr& pick) { return enhances(hero, *pick); });
    return !enhances(hero, material) || hero.enhance + steps + 1 > FULL_ENHANCE;
}

void explain(const Hero& material) {
    if (material.type == "Material") tell("UI_TEXT.POPUP_HERO.NOTICE_EOS");
    if (material.type == "Enhance") tell("UI_TEXT.POPUP_HERO.NOTICE_ODISSEUS");
    if (material.type == "MaterialFix") tell("UI_TEXT.POPUP_HERO.NOTICE_RINOCEROS");
}

}  // namespace

HeroCompPage::HeroCompPage() : Page("HeroCompPage") {
    onTap("btn_cancel_new", &HeroCompPage::onBackButton);
    onTap("btn_comp_new", &HeroCompPage::compose);
    listenOnStage(GameData::player, &HeroCompPage::redraw);
}

void HeroCompPage::pageIn() {
    redraw();
    rows_.scroll.disable = false;
    rows_.scroll.gotoTop();
}

void HeroCompPage::pageOut() {
    rows_.scroll.disable = true;
}

void HeroCompPage::onBackButton() {
    PageControl::load("hero");
}

void HeroCompPage::redraw() {
    showSummary();
    const HeroPtr hero = TempData::selected_hero;
    // The summary needs no hero and is already drawn by now; without one the list is emptied and
    // the other parts stay as they were.
    if (!hero) return rows_.clear();
    child<HeroPort>("mc_port").setHero(*hero, HeroPort::SMALL);
    showHeroName(*this, *hero);
    setText("text_hero_level", "Lv.", hero->level);
    // Frames start at 1, so enhance 0 shows frame 1 and enhance 3 shows frame 4.
    setFrame("mc_enchan", toInt(hero->enhance + 1.0));

    rows_.show(candidatesFor(*hero), [hero](HeroListItem& row, const HeroPtr& material) {
        row.setData(material);
        row.show("mc_bonus", enhances(*hero, *material));
        row.show("red", std::ranges::count(TempData::selected_comp_material, material) > 0);
    });
    show("mc_blank", rows_.size() == 0);
}

void HeroCompPage::showSummary() {
    const std::vector<HeroPtr>& picks = TempData::selected_comp_material;
    double exp = 0;
    for (const HeroPtr& pick : picks) exp += pick->material_exp;
    setText("text_material", L::g("UI_TEXT.POPUP_HERO.MATERIAL_LIST", std::ssize(picks)));
    setText("text_earn_exp", Numeric::commaInt(exp));
    show("btn_comp_new", !picks.empty());
    show("btn_comp_new_disable", picks.empty());
}

void HeroCompPage::tapHero(const HeroPtr& material) {
    // The erase reports how many entries it removed, so a second tap on a pick ends here and
    // passes none of the checks for new picks.
    if (std::erase(TempData::selected_comp_material, material) > 0) return redraw();
    if (TempData::selected_hero) considerPick(*TempData::selected_hero, material);
}

// Refusals come before questions, and only the first question that fits is put: a grade 5 hero of
// the same model brings up the same-hero notice, not the grade warning. The explanation at the end
// follows only picks that needed no question.
void HeroCompPage::considerPick(const Hero& hero, const HeroPtr& material) {
    if (isWasted(hero, *material)) return tell("UI_TEXT.POPUP_HERO.CANNOT_MAX_LEVEL");
    if (material->have_equip()) return tell("UI_TEXT.POPUP_HERO.CANNOT_EQUIP_HERO");

    // The dialogs and the direct path share this one callback. It holds its own copy of the
    // pointer, because a dialog may answer after the argument's reference has gone.
    const Callback<> pick = owned([this, material] {
        TempData::selected_comp_material.push_back(material);
        redraw();
    });
    if (material->model_id == hero.model_id) return showMessage(L::g("UI_TEXT.POPUP_HERO.NOTICE_SAME_HERO"), pick);
    if (material->grade >= 4 && !isMaterial(*material)) return ask(L::g("UI_TEXT.POPUP_HERO.NOTICE_HIGH_GRADE"), pick);
    if (material->level >= 5) return ask(L::g("UI_TEXT.POPUP_HERO.NOTICE_HIGH_LEVEL"), pick);
    pick();
    explain(*material);
}

void HeroCompPage::compose() {
    const HeroPtr hero = TempData::selected_hero;
    const std::vector<HeroPtr>& picks = TempData::selected_comp_material;
    if (!hero || picks.empty()) return tell("UI_TEXT.POPUP_HERO.NEED_SELECT_MATERIAL");
    // Only picks of the hero's own model are counted here. With enhance at 3 and enhance_max at 5,
    // two copies give 2 + 3 = 5 and pass, while a third gives 6 and is refused.
    if (std::ranges::count(picks, hero->model_id, &Hero::model_id) + hero->enhance > hero->enhance_max) {
        return tell("UI_TEXT.POPUP_HERO.NOTICE_SAME_HERO_OVER");
    }
    rows_.scroll.gotoTop();
    TownLogic::heroComp();
}

}  // namespace gorvane
