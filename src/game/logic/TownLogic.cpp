/*
 * Sends the actions of the town and of the heroes, and applies the answers to GameData, the quests
 * and the cubes before playing effects or opening toasts, popups and pages. Many requests carry
 * the quest groups that wait for the action, and the answer's quest elements go back to
 * QuestLogic. What a handler needs from the moment of the request is kept in TempData or captured
 * in its lambda. Fusing two heroes is the one action guarded here against a second start.
 */
#include "game/logic/TownLogic.h"

#include <memory>

#include "game/common/net/Comm.h"
#include "game/control/Dialogs.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/page/bg/BattleListPageMap.h"
#include "game/display/page/bg/TownPage.h"
#include "game/display/page/sub/MinePage.h"
#include "game/display/popup/HeroPopup.h"
#include "game/display/popup/mix/HeroEvolveFailPopup.h"
#include "game/display/popup/mix/HeroMixFail.h"
#include "game/display/toast/BuildToast.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/RecordIds.h"
#include "platform/base/Renew.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

// True from the sending of a fusion until it is answered, refused or has failed.
bool mixing = false;

// Steps that several answers share. An element that an answer lacks changes nothing.

void applyProgress(const Xml& answer) {
    QuestLogic::progressUpdate(answer);
    GameData::updatePlayer(answer);
}

void applyTownEffect(const Xml& answer) {
    GameData::town_effect.setData(answer.child("town_effect"));
}

void applyCubes(const Xml& answer) {
    GameData::player.setCubeData(answer.child("player_cube"));
}

void showCubeGains(const Xml& answer) {
    // The element is checked for first, because the result is dereferenced at once.
    if (answer.has("rewarded")) Rewarded::from(answer.child("rewarded"))->showRewardCubeToast();
}

template <class Record>
void announce(int mode, const std::shared_ptr<Record>& subject) {
    // A lookup that finds nothing gives null, and then no toast is shown.
    if (subject) ToastControl::addToast(makeToast<BuildToast>(mode, *subject));
}

// The town.

void buildCompLoaded(const Xml& answer) {
    applyTownEffect(answer);
    applyProgress(answer);
    PageControl::call("town", &TownPage::playBuildMovie);
    announce(BuildToast::BUILD_LEVEL_UP, GameData::getBuild(TempData::build_cur_idx));
}

void researchCompLoaded(const Xml& answer) {
    applyTownEffect(answer);
    applyProgress(answer);
    PageControl::call("town", &TownPage::playResearchMovie);
    announce(BuildToast::RESEARCH_LEVEL_UP, GameData::getResearch(TempData::research_cur_id));
}

void collectGoldLoaded(const Xml& answer) {
    applyProgress(answer);
    PageControl::call("mine", &MinePage::playMineEffect);
}

void collectManaLoaded(const Xml& answer) {
    applyProgress(answer);
    PageControl::call("mine", &MinePage::playGatherEffect);
}

void handOverLevelUp(const Xml& levelup) {
    TempData::result_state = "levelup";
    BattleLogic::takeLevelUp(levelup);
    // Set only when the answer has a level-up. TownLogic::settle cleared it before sending, so a
    // flag still false afterwards means that this settlement brought none.
    if (levelup) TempData::settle_levelup = true;
}

void settleLoaded(const Xml& answer) {
    applyTownEffect(answer);
    // The check is needed because the call does more than update quests: it also starts the
    // dialogue page if any lines wait.
    if (answer.has("new_quest_list")) QuestLogic::progressNewQuestUpdate(answer);
    handOverLevelUp(answer.child("levelup"));
    applyProgress(answer);

    // The map's own step is handed to the toast as its follow-up instead of being run here.
    ToastControl::addToast(makeToast<RewardToast>(RewardToast::TERRITORY, RewardEntry{}, answer.integer("territory")),
                           [] { PageControl::call("battle_map", &BattleListPageMap::complete_territory); });
}

void deployLoaded(const Xml& answer) {
    applyProgress(answer);
    PageControl::load("fort");
    announce(BuildToast::HERO_DEPLOYED, TempData::selected_deploy_hero);
}

void setSupportLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    PageControl::load("fort");
    // Read after the update, so it is the server's new choice. With none chosen there is no hero
    // to announce; otherwise the slot is the one that setSupport remembered.
    if (GameData::player.deploy_select > 0) {
        announce(BuildToast::SUPPORT_CHOSEN, GameData::player.getDeployHero(TempData::deploy_idx));
    }
}

// The heroes.

void applySale(const Xml& answer, const std::vector<Xml>& sold) {
    GameData::removeHeroList(sold);
    GameData::updatePlayer(answer);
    applyCubes(answer);
    showCubeGains(answer);
}

void heroSellLoaded(const Xml& answer) {
    // The single hero is wrapped into a list of one, so both kinds of sale take the same path.
    applySale(answer, {answer.child("hero")});
}

void heroSellMultiLoaded(const Xml& answer) {
    applySale(answer, answer.rows("delete_hero_list", "hero"));
    PageControl::load("hero");
}

HeroPopup::Before snapshot(Hero& hero) {
    // These values are copied out before the answer changes the hero, so that the popup can show
    // the step from old to new. The required experience is the width of the level: with next_exp
    // 500 and prev_exp 300 it is 200. The subtraction is done in double and only its result is
    // turned into an int.
    hero.setEquipStat();
    return {.level = hero.level,
            .exp = hero.exp,
            .prev_exp = hero.prev_exp,
            .req_exp = toInt(static_cast<double>(hero.next_exp) - hero.prev_exp),
            .prev_atk = hero.get_last_atk(),
            .prev_def = hero.get_last_def(),
            .enhance = hero.enhance};
}

void heroCompLoaded(const Xml& answer) {
    const HeroPtr hero = GameData::getHero(answer.child("hero").integer("id"));
    // Must come before updateHero, or old and new values would be the same. For a hero that is not
    // in the roster an empty record is made, and neither the quest check nor the popup follows.
    const auto before = hero ? snapshot(*hero) : HeroPopup::Before{};
    GameData::updateHero(answer.child("hero"));
    GameData::removeHeroList(answer.rows("deleted_hero_list", "hero"));
    // The materials have just been removed from the roster; left selected, their ids would go out
    // with the next enhancement.
    TempData::selected_comp_material.clear();

    QuestLogic::progressUpdate(answer);
    // Needs the hero's new level, so it follows updateHero; it compares it with the level that
    // heroComp stored before sending.
    if (hero) QuestLogic::heroReachCheck(*hero);
    GameData::updatePlayer(answer);
    if (hero) PopupControl::open<HeroPopup>(hero, "comp", before);
}

/// Closing the card leads to the roster, so without a hero to show we go there at once.
void showReborn(const HeroPtr& hero) {
    SoundControl::play("mix_success");
    if (!hero) return PageControl::load("hero");
    PopupControl::open<HeroPopup>(hero, "mix");
    PageControl::unloadByKey("hero_mix");
}

void consume(const HeroPtr& hero) {
    GameData::removeHero(hero->id);
    // A removed hero must not stay selected, or the next action would send the id of a hero that
    // is gone.
    if (TempData::selected_hero == hero) TempData::selected_hero = nullptr;
}

void heroMixLoaded(const Xml& answer, const HeroPtr& hero, const HeroPtr& material) {
    const bool success = answer.integer("success") == 1;
    HeroPtr fused;
    // Success uses up both heroes before the new one is added; after a failure both stay in the
    // roster.
    if (success) {
        consume(material);
        consume(hero);
        // A success may come without hero data. Then `fused` stays null, and showReborn goes to
        // the roster instead of a card.
        if (answer.child("hero").hasElements()) fused = GameData::addHero(answer.child("hero"));
    }
    // The material is deselected after a failure too, while the hero stays selected, so another
    // try needs a new choice of material. The comparison keeps a material picked in the meantime.
    if (TempData::selected_material_hero == material) TempData::selected_material_hero = nullptr;
    applyCubes(answer);
    applyProgress(answer);

    if (success) return showReborn(fused);
    PopupControl::open<HeroMixFail>(hero->mix_bonus, hero->grade);
}

void showEvolution(const Xml& answer, const HeroPtr& hero, int grade_before) {
    if (answer.integer("success") == 1) return showReborn(hero);
    // If the update gave no hero, the popup falls back on the grade noted when the request was
    // sent.
    PopupControl::open<HeroEvolveFailPopup>(hero ? hero->grade : grade_before);
}

void heroEvolveLoaded(const Xml& answer, int grade_before) {
    const HeroPtr hero = GameData::updateHero(answer.child("hero"));
    applyCubes(answer);
    applyProgress(answer);
    showCubeGains(answer);
    showEvolution(answer, hero, grade_before);
}

void heroEvolveFixedLoaded(const Xml& answer, int grade_before) {
    // Unlike heroEvolveLoaded, this path neither reads cubes from the answer nor shows a gain of
    // them.
    const HeroPtr hero = GameData::updateHero(answer.child("hero"));
    applyProgress(answer);
    showEvolution(answer, hero, grade_before);
}

void heroSlotLoaded(const Xml& answer) {
    applyTownEffect(answer);
    GameData::updatePlayer(answer);
    // Read after applyTownEffect, so the message names the enlarged limit.
    tell("UI_TEXT.POPUP_HERO_SLOT.EXPANSION_DONE", GameData::town_effect.max_hero);
}

void tradeCubeLoaded(const Xml& answer) {
    applyCubes(answer);
    GameData::updatePlayer(answer);
    tell("UI_TEXT.POPUP_CUBE_TRADE.CUBE_TRADE_DONE");
}

}  // namespace

void TownLogic::build(const BuildBase& model) {
    Comm::action("town/doBuild", &applyProgress,
                 {{"build_idx", model.idx}, {"quest", QuestLogic::progress("BuildStart")}});
}

void TownLogic::buildCancel() {
    Comm::action("town/doBuildCancel", &GameData::updatePlayer);
}

void TownLogic::buildComp() {
    Comm::action("town/doBuildComp", &buildCompLoaded, {{"quest", QuestLogic::progress("BuildComp")}});
}

void TownLogic::research(const ResearchBase& model) {
    Comm::action("town/doResearch", &applyProgress,
                 {{"research_id", model.id}, {"quest", QuestLogic::progress("ResearchStart")}});
}

void TownLogic::researchCancel() {
    Comm::action("town/doResearchCancel", &GameData::updatePlayer);
}

void TownLogic::researchComp() {
    Comm::action("town/doResearchComp", &researchCompLoaded, {{"quest", QuestLogic::progress("ResearchComp")}});
}

void TownLogic::collectGold() {
    Comm::request("town/doCollectGold", &collectGoldLoaded, {{"quest", QuestLogic::progress("CollectGold")}},
                  {.loading = Loading::clear, .check = true});
}

void TownLogic::collectMana() {
    Comm::request("town/doCollectMana", &collectManaLoaded, {{"quest", QuestLogic::progress("CollectMana")}},
                  {.loading = Loading::clear, .check = true});
}

void TownLogic::settle(Callback<> release) {
    // Cleared before sending, so that a level-up from an earlier settlement is not taken for one
    // of this.
    TempData::settle_levelup = false;
    Comm::action("town/doSettle", &settleLoaded, {{"quest", QuestLogic::progress("SettleTerritory")}}, release);
}

void TownLogic::deploy(const HeroPtr& hero, int slot) {
    // Kept for the toast, since deployLoaded takes no hero from the answer.
    TempData::selected_deploy_hero = hero;
    Comm::action("town/doDeploy", &deployLoaded,
                 {{"hero_id", hero->id}, {"idx", slot}, {"quest", QuestLogic::progress("Deploy")}});
}

void TownLogic::setSupport(int slot) {
    TempData::deploy_idx = slot;
    Comm::action("town/doSetSupport", &setSupportLoaded, {{"idx", slot}});
}

void TownLogic::heroSell(const Hero& hero) {
    Comm::action("hero/doSell", &heroSellLoaded, {{"hero_id", hero.id}});
}

void TownLogic::hero_sell_multi(const std::vector<HeroPtr>& heroes) {
    Comm::action("hero/doMultiSell", &heroSellMultiLoaded, {{"hero_id", idsOf(heroes)}});
}

void TownLogic::heroComp() {
    const HeroPtr hero = TempData::selected_hero;
    if (!hero) return;
    // The level must be noted now, because the answer overwrites it. heroReachCheck later uses the
    // pair to tell which target levels this enhancement passed.
    TempData::hero_comp_id = hero->id;
    TempData::hero_comp_level = hero->level;
    Comm::action("hero/doComp", &heroCompLoaded,
                 {{"material", idsOf(TempData::selected_comp_material)},
                  {"hero_id", hero->id},
                  {"quest", QuestLogic::progress("HeroComp", "HeroCompEnhance")}});
}

void TownLogic::heroMix() {
    const HeroPtr hero = TempData::selected_hero;
    const HeroPtr material = TempData::selected_material_hero;
    // A second tap while the first request is open ends here and does not send the same two heroes
    // twice.
    if (mixing || !hero || !material) return;
    mixing = true;
    const auto release = [] { mixing = false; };
    // The heroes are captured by value, so the answer is applied to the pair that was sent, even
    // if the selection has changed since.
    const auto loaded = [=](const Xml& answer) {
        // Released before the answer is applied, so that the popups and pages it opens find no
        // fusion running.
        release();
        heroMixLoaded(answer, hero, material);
    };
    // Release hangs on all three outcomes: answer, failure and refusal. If one were left out, the
    // flag would stay set and block further fusions.
    Comm::request("town/doHeroMix", loaded,
                  {{"hero_id", hero->id}, {"mat_hero_id", material->id}, {"quest", QuestLogic::progress("HeroMix")}},
                  {.check = true, .failed = release, .refused = release});
}

bool TownLogic::isMixing() {
    return mixing;
}

void TownLogic::heroEvolve(const Hero& hero) {
    // The grade is copied because `hero` is a reference that need not live until the answer, and
    // the answer may change the grade.
    const auto loaded = [grade = hero.grade](const Xml& answer) { heroEvolveLoaded(answer, grade); };
    Comm::action("hero/doEvolve", loaded, {{"hero_id", hero.id}, {"quest", QuestLogic::progress("HeroEvolve")}});
}

void TownLogic::heroEvolveFixed(const Hero& hero) {
    const auto loaded = [grade = hero.grade](const Xml& answer) { heroEvolveFixedLoaded(answer, grade); };
    Comm::action("hero/doEvolveFixed", loaded, {{"hero_id", hero.id}, {"quest", QuestLogic::progress("HeroEvolve")}});
}

void TownLogic::heroSlot() {
    Comm::action("player/doBuyHeroSlot", &heroSlotLoaded);
}

void TownLogic::tradeCube(int grade) {
    Comm::action("town/doTradeCube", &tradeCubeLoaded, {{"grade", grade}});
}

std::string TownLogic::TwoDigitInt(int n) {
    // Pads to two digits: 7 gives "07", 12 stays "12" and 123 stays "123". It expects n not to be
    // negative, since anything below 10 gets the zero in front.
    return cat(n < 10 ? "0" : "", n);
}

void TownLogic::reset() {
    renew(mixing);
}

}  // namespace gorvane
