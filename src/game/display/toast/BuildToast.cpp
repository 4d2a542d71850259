/*
 * Fills one toast clip for a building, a research or a hero, with an overload for each. Both
 * level-up forms go through `announceLevelUp`, which also plays the sound. The toast depends on
 * `TempData` as well as on its arguments: the gain of a building is read from there, and a
 * finished research resets an id there.
 */
#include "game/display/toast/BuildToast.h"

#include "game/data/Hero.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/object/UnitPort.h"

namespace gorvane {
namespace {

constexpr Color TEAL = Color::rgb(0x00F2B6);
constexpr double TROOP_PORTRAIT_SCALE = 0.7;

}  // namespace

BuildToast::BuildToast() : Toast("BuildToast") {}

void BuildToast::setData(int mode, const BuildBase& building) {
    showPicture("mc_build", building.idx);
    if (mode == NEW_UPGRADE) {
        setText("text_title", "새로운 업그레이드 가능");
        // The level named here is `next_req`, not the building's present one.
        setText("text_desc1", building.name, " Lv.", building.next_req);
        setText("text_desc2", "업그레이드 가능");
        return;
    }
    // Any mode but `NEW_UPGRADE` ends up here as a finished level-up.
    announceLevelUp(building.name, building.level);
    // Both effects are fractions and must be in place before this call: 0.12 rising to 0.15 is
    // shown as "+3.0%".
    const double gain = TempData::build_cur_next_effect - TempData::build_cur_effect;
    setText("text_desc2", building.getEffectString(), " +", toFixed(gain * 100, 1), "%");
}

void BuildToast::setData(int mode, const ResearchBase& research) {
    if (mode == NEW_RESEARCH) {
        setText("text_title", "새로운 연구 가능");
        text("text_title").setColor(TEAL);
        setText("text_desc1", research.name, " Lv.", research.level);
        auto& portrait = clip("mc_picture").add<UnitPort>();
        portrait.setData(research.image);
        portrait.setScale(TROOP_PORTRAIT_SCALE);
        return;
    }
    showPicture("mc_army", research.army_type);
    announceLevelUp(research.name, research.level);
    hide("text_desc2");
    // Reached only for a finished research; the branch above returns first and leaves the id as it
    // is.
    TempData::research_cur_id = 0;
}

void BuildToast::setData(int mode, const Hero& hero) {
    hide("text_title");
    show("mc_crest");
    hide("text_desc2");
    clip("mc_hero").add<HeroPort>().setHero(hero, HeroPort::LARGEST);
    // Any mode but `HERO_DEPLOYED` is worded as the choice of a support hero.
    setText("text_desc1", mode == HERO_DEPLOYED
                              ? L::g("UI_TEXT.FORTRESS.UNIT_SELECTED", GameData::player.getIdxheroId(hero.id))
                              : L::g("UI_TEXT.FORTRESS.SUPPORT_SELECTED"));
}

// The picture's frame is the building's `idx` or the research's `army_type`.
void BuildToast::showPicture(std::string_view picture, int frame) {
    show("mc_stand");
    show(picture);
    setFrame(picture, frame);
}

void BuildToast::announceLevelUp(const std::string& subject, int level) {
    setText("text_title", "LEVEL UP");
    setText("text_desc1", subject, " Lv.", level);
    SoundControl::play("popup_build_comp");
}

}  // namespace gorvane
