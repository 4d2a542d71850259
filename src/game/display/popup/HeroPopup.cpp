#include "game/display/popup/HeroPopup.h"

#include <algorithm>

#include "game/common/data/ImageResource.h"
#include "game/data/HeroRules.h"
#include "game/data/LevelShare.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroParts.h"
#include "game/display/page/sub/DeployPage.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

constexpr double EQUIP_SCALE = 0.4;
constexpr int STEP_FRAMES = 24;
/// The card cannot be closed while it counts levels, so a rise beyond any hero's is cut short.
constexpr double MOST_LEVEL_STEPS = 100;
constexpr double BANNER_RISE = 140;

/// Each label's text ends in the place of a value, which has a field of its own here.
constexpr std::pair<const char*, const char*> BACK_LABELS[] = {
    {"text_hero_atk", "UI_TEXT.POPUP_HERO.HERO_ATK"},     {"text_hero_def", "UI_TEXT.POPUP_HERO.HERO_DEF"},
    {"text_atk_buf", "UI_TEXT.POPUP_HERO.HERO_ATK_BUF"},  {"text_def_buf", "UI_TEXT.POPUP_HERO.HERO_DEF_BUF"},
    {"text_ally_atk", "UI_TEXT.POPUP_HERO.ALLY_ATK_BUF"}, {"text_ally_def", "UI_TEXT.POPUP_HERO.ALLY_DEF_BUF"},
};

/// How far that much experience is through the hero's present level.
double barRatio(const HeroPopup::Before& hero) {
    return hero.exp == 0 ? 0 : ratioOf(static_cast<double>(hero.exp) - hero.prev_exp, hero.req_exp);
}

/// Empty when there is nothing to warn of.
std::string_view extractionWarning(const Hero& hero) {
    if (hero.have_equip()) return "UI_TEXT.POPUP_HERO.EXTRACT_WARNING_ITEM";
    if (hero.grade >= 4) return "UI_TEXT.POPUP_HERO.EXTRACT_WARNING_GRADE";
    if (hero.level >= 2) return "UI_TEXT.POPUP_HERO.EXTRACT_WARNING_LEVEL";
    return {};
}

void showSkill(Clip& back, int number, int image, const std::string& name, const std::string& description) {
    const bool known = showSkillIcon(back, cat("mc_skill", number), image);
    back.setText(cat("skill", number, "_name"), known ? name : "");
    back.setText(cat("skill", number, "_desc"), known ? description : "");
}

/// Place 2 holds the ones, 1 the tens and 0 the hundreds.
void showDigits(Clip& number, int value) {
    number.gotoAndStop(value < 10 ? 1 : value < 100 ? 2 : 3);
    for (int place = 2; place >= 0; --place, value /= 10) {
        number.show(cat("n", place), place == 2 || value > 0);
        number.setFrame(cat("n", place), value % 10 + 1);
    }
}

}  // namespace

HeroPopup::HeroPopup(HeroPtr hero, std::string mode, Before before)
    : Popup("HeroPopup"), model(std::move(hero)), type(std::move(mode)), curr_(before) {
    fix_x = fix_y = 0;
    fillFront();
    fillBack();
    showSide(false);
    startMode();
    onTap("", [this] { showSide(!child("mc_card_back").visible); });
    onTap("btn_close", &HeroPopup::closePopup);
}

void HeroPopup::closePopup() {
    if (motion_lock) return;
    if (type == "mix") PageControl::load("hero");
    Popup::closePopup();
    GachaLogic::nextShow();
}

void HeroPopup::fillFront() {
    for (const char* part : {"text_level", "text_level_top"}) {
        setText(part, "Lv.", isMaterial(*model) ? 1 : model->level);
    }
    for (const char* part : {"bg", "mc_star", "mc_card_back"}) setFrame(part, model->grade);
    setFrame("mc_enhance", toInt(model->enhance + 1.0));
    showHeroName(*this, *model);
    showHeroGod(*this, *model);
    showHeroStats(*this, *model);
    setText("text_desc", model->desc);

    const bool capped = model->next_exp == -1;
    setText("text_exp", capped ? L::g("UI_TEXT.POPUP_HERO.HERO_MAX_LEVEL")
                               : cat(Numeric::commaInt(model->exp), "/", Numeric::commaInt(model->next_exp)));
    gauge("mask_bar").ratio = capped ? 1 : levelShare(*model, model->exp);

    const auto arrived = [this](const BitmapPtr& picture) { child<Container>("picture").add<Bitmap>(picture); };
    ImageResource::request("hero_bg", toText(model->image), {this, arrived});
}

void HeroPopup::fillBack() {
    Clip& back = clip("mc_card_back");
    for (const auto& [label, key] : BACK_LABELS) back.setText(label, L::g(key, ""));
    back.setText("text_atk", model->add_atk);
    back.setText("text_def", model->add_def);
    back.setText("text_army_atk_buf", Numeric::percent(model->add_army_atk));
    back.setText("text_army_def_buf", Numeric::percent(model->add_army_def));
    back.setText("text_ally_atk_buf", Numeric::percent(model->add_ally_atk));
    back.setText("text_ally_def_buf", Numeric::percent(model->add_ally_def));
    back.setText("text_item_atk", "(+", model->add_atk, ")");
    back.setText("text_item_def", "(+", model->add_def, ")");
    back.setText("text_enhance_atk", "(+", model->get_enhance_atk(), ")");
    back.setText("text_enhance_def", "(+", model->get_enhance_def(), ")");
    showSkill(back, 1, model->skill1_image, model->skill1_name, model->skill1_desc);
    showSkill(back, 2, model->skill2_image, model->skill2_name, model->skill2_desc);
    for (int slot = 1; slot <= Hero::EQUIP_SLOTS; ++slot) {
        EquipIcon& icon = back.child<Container>(cat("equip", slot)).add<EquipIcon>();
        icon.setData(model->getEquipImageSlot(slot), 0, 0, EQUIP_SCALE, model->getEquipTypeSlot(slot),
                     model->getEquipGodTypeSlot(slot), model->getEquipGradeSlot(slot));
    }
}

void HeroPopup::showSide(bool back) {
    const bool capped = model->level >= model->max_level;
    const ResearchBasePtr troop = GameData::getResearch(model->unit);
    show("mc_card_back", back);
    show("mc_max_level_front", capped && !back);
    show("mc_max_level_back", capped && back);
    show("mc_army_talent", troop && !back);
    show("text_max_army", troop && !back);
    if (!troop) return;
    setFrame("mc_army_talent", troop->army_type);
    setText("text_max_army", Numeric::commaInt(troop->getAmount()));
}

void HeroPopup::startMode() {
    if (type == "normal") offerActions();
    if (type == "deploy") offerDeployment();
    if (type == "comp") startGrowth();
    if (type == "simple" || type == "mix") after(2, [this] { show("outer"); });
    if (type == "mix") {
        hide("btn_view_back");
        floatAway("mc_mix_success", STEP_FRAMES);
    } else {
        SoundControl::play("view_hero");
    }
}

void HeroPopup::offerActions() {
    for (const char* part : {"mc_shelf", "btn_comp", "btn_sell", "btn_equip"}) show(part);
    show(hasCubeGrade(*model) ? "btn_enhance" : "mc_disable_mix");
    onTap("btn_comp", &HeroPopup::compose);
    onTap("btn_enhance", &HeroPopup::evolve);
    onTap("btn_equip", &HeroPopup::equip);
    child("btn_sell").tapped.register_({this, &HeroPopup::extract});
}

void HeroPopup::offerDeployment() {
    show(GameData::player.getDeployHero(TempData::selected_deploy_idx) == model ? "btn_undeploy" : "btn_deploy");
    onTap("btn_deploy", &HeroPopup::deploy);
}

void HeroPopup::compose() {
    if (!GameData::chk_tutorial()) return;
    if (isMaterial(*model)) return tell("UI_TEXT.POPUP_HERO.CANNOT_ENHANCE");
    TempData::selected_hero = model;
    TempData::selected_comp_material.clear();
    PageControl::load("hero_comp");
    closePopup();
}

void HeroPopup::evolve() {
    if (!GameData::chk_tutorial()) return;
    if (isMaterial(*model)) return tell("UI_TEXT.POPUP_HERO.CANNOT_EVOLVE");
    TempData::selected_hero = model;
    PageControl::load("hero_evolve");
    closePopup();
}

void HeroPopup::extract(TouchEvent& tap) {
    if (!GameData::chk_tutorial()) return;
    tap.stopPropagation();
    if (!hasCubeGrade(*model)) return tell("UI_TEXT.POPUP_HERO.CANNOT_EXTRACT");
    const std::string_view warning = extractionWarning(*model);
    if (warning.empty()) return sell();
    ask(L::g(warning), owned([this] {
            SoundControl::play("quest_reward");
            sell();
        }));
}

void HeroPopup::sell() {
    TownLogic::heroSell(*model);
    closePopup();
}

void HeroPopup::equip() {
    TempData::selected_hero = model;
    if (isMaterial(*model)) return tell("UI_TEXT.POPUP_HERO.CANNOT_EQUIP");
    PageControl::load("hero_equip");
    closePopup();
}

void HeroPopup::deploy() {
    PageControl::call("deploy", &DeployPage::setDeploy, model);
    closePopup();
}

void HeroPopup::startGrowth() {
    show("light");
    Tween::from(child("light"), STEP_FRAMES).alpha(0);
    show("edge");
    after(clip("edge").totalFrames(), [this] { hide("edge"); });

    gauge("mask_bar").ratio = curr_.level >= model->max_level ? 1 : barRatio(curr_);
    showGrowingStats();
    setText("text_level", "Lv.", curr_.level);
    hide("text_exp");
    if (model->enhance <= curr_.enhance) return growStep();
    floatAway("mc_enchan_success", STEP_FRAMES);
    after(STEP_FRAMES, &HeroPopup::growStep);
}

void HeroPopup::growStep() {
    if (curr_.level + MOST_LEVEL_STEPS < model->level) curr_.level = model->level - 1;
    setText("text_level", "Lv.", curr_.level);
    showDigits(clip("mc_levelup_level"), curr_.level);
    showGrowingStats();
    if (curr_.level < model->level) return growLevel();
    growRest();
}

void HeroPopup::growLevel() {
    runBar(barRatio(curr_), 1);
    ++curr_.level;
    curr_.exp = 0;
    Tween::to(*this, 20)
        .field(curr_.prev_atk, model->get_model_atk(curr_.level))
        .field(curr_.prev_def, model->get_model_def(curr_.level))
        .onUpdate({this, &HeroPopup::showGrowingStats});
    after(STEP_FRAMES, [this] {
        growStep();
        playLevelUp();
    });
    SoundControl::play("hero_levelup");
}

void HeroPopup::growRest() {
    const bool capped = curr_.level >= model->max_level;
    const double from = curr_.exp == 0 ? 0 : levelShare(*model, curr_.exp);
    if (capped || curr_.exp == model->exp) {
        Tween::stop(child("mask_bar"));
        gauge("mask_bar").ratio = capped ? 1 : from;
        return endGrowth();
    }
    runBar(from, levelShare(*model, model->exp));
    after(STEP_FRAMES, &HeroPopup::endGrowth);
}

void HeroPopup::endGrowth() {
    show("text_exp");
    hide("bar_head");
    motion_lock = false;
}

void HeroPopup::runBar(double from, double to) {
    Gauge& bar = gauge("mask_bar");
    Tween::stop(bar);
    bar.ratio = from;
    Tween::to(bar, STEP_FRAMES).field(bar.ratio, to).onUpdate({this, &HeroPopup::placeBarHead});
    show("bar_head");
    placeBarHead();
    motion_lock = true;
}

void HeroPopup::placeBarHead() {
    const Gauge& bar = gauge("mask_bar");
    child("bar_head").x = bar.x + bar.width() * std::clamp(bar.ratio.get(), 0.0, 1.0);
}

void HeroPopup::showGrowingStats() {
    setText("text_atk", Numeric::commaIntPoint(curr_.prev_atk));
    setText("text_def", Numeric::commaIntPoint(curr_.prev_def));
}

void HeroPopup::playLevelUp() {
    DisplayObject& banner = child("sprite_levelup");
    floatAway("sprite_levelup", 12, 8);
    banner.setScale(1.5);
    Tween::to(banner, 8).scale(1).ease(Ease::quartOut);
    SoundControl::play("card_levelup");
}

void HeroPopup::floatAway(std::string_view banner, int frames, int delay) {
    DisplayObject& part = child(banner);
    part.visible = true;
    part.alpha = 1;
    part.y = 0;
    Tween::to(part, frames).y(-BANNER_RISE).alpha(0).delay(delay).ease(Ease::quartIn);
}

}  // namespace gorvane
