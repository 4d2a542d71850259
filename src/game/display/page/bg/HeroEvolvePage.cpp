/*
 * Presents the selected hero and opens HeroEvolveStartPopup for one of two ways to evolve. Its
 * enhancement decides which button goes through: below FULL_ENHANCE the one that costs cubes, from
 * there on the fixed one, so they never both pass. On entry and on each player change playerUpdate
 * redraws the page and stores the cube count that evolve compares with the cost.
 */
#include "game/display/page/bg/HeroEvolvePage.h"

#include "game/common/data/ImageResource.h"
#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/object/SupportGrade.h"
#include "game/display/popup/mix/HeroEvolveStartPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {

const ClipClass<HeroEvolvePage> HERO_EVOLVE_PAGE("HeroEvolvePage");

HeroEvolvePage::HeroEvolvePage() : Page("HeroEvolvePage"), picture_(child<Container>("picture").add<Bitmap>()) {
    onTap("btn_back", &HeroEvolvePage::onBackButton);
    onTap("btn_evolve", &HeroEvolvePage::evolve);
    onTap("btn_evolve_fix", &HeroEvolvePage::evolveFixed);
    listenOnStage(GameData::player, &HeroEvolvePage::playerUpdate);
}

void HeroEvolvePage::pageIn() {
    // Takes away the picture of an earlier hero, which would otherwise stay until the new one
    // arrives.
    picture_.data = nullptr;
    playerUpdate();
}

void HeroEvolvePage::onBackButton() {
    PageControl::load("hero");
}

void HeroEvolvePage::playerUpdate() {
    // Filled before the check for a hero, so the counters are right even when none is selected.
    for (int tier = 1; tier <= Player::CUBE_TIERS; ++tier) {
        setText(cat("text_cube", tier), GameData::player.getCubeCount(tier));
    }
    const HeroPtr hero = TempData::selected_hero;
    if (!hero) return;
    const int tier = cubeTier(hero->grade);
    // evolve reads this stored count instead of asking again, so it must be renewed whenever the
    // player changes.
    useCubeCnt = GameData::player.getCubeCount(tier);
    setFrame("mc_cube", tier);
    setFrame("mc_tier", tier);
    setFrame("mc_enhance", toInt(hero->enhance + 1.0));
    requestPicture(hero->image);
    child<SupportGrade>("mc_grade").setData(hero->grade);
    show("mc_grade");
    setText("text_level", "Lv.", hero->level);
    setText("text_cost", "x", TownLogic::TwoDigitInt(hero->mix_cube_cost));
    show("mc_disable_fix", hero->enhance < FULL_ENHANCE);
}

void HeroEvolvePage::requestPicture(int image) {
    // Pictures may arrive late or out of order. One is used only if the selected hero still has
    // the image asked for, so a slow answer cannot cover a newer hero.
    const auto arrived = [this, image](const BitmapPtr& picture) {
        if (TempData::selected_hero && TempData::selected_hero->image == image) picture_.data = picture;
    };
    ImageResource::request("hero_big", toText(image), {this, arrived}, "png");
}

void HeroEvolvePage::evolve() {
    const HeroPtr hero = TempData::selected_hero;
    if (!hero) return;
    // Checked before the cubes, so a fully enhanced hero is pointed to the fixed way however many
    // cubes there are.
    if (hero->enhance >= FULL_ENHANCE) return tell("UI_TEXT.POPUP_HERO_EVOLVE.ONLY_FIX_EVOLVE");
    // The exact cost is enough: with a cost of 3, 3 cubes pass and 2 do not.
    if (useCubeCnt < hero->mix_cube_cost) return tell("UI_TEXT.POPUP_HERO_EVOLVE.NEED_MORE_CUBE");
    PopupControl::open<HeroEvolveStartPopup>(hero);
}

void HeroEvolvePage::evolveFixed() {
    const HeroPtr hero = TempData::selected_hero;
    if (!hero) return;
    if (hero->enhance < FULL_ENHANCE) return tell("UI_TEXT.POPUP_HERO_EVOLVE.NEED_5_COMP");
    PopupControl::open<HeroEvolveStartPopup>(hero);
}

}  // namespace gorvane
