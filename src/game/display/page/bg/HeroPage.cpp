/*
 * Lists the owned heroes in one of two modes, browsing or picking for extraction. Every change of
 * mode goes through setMode, which empties sell_list and redraws, so picks do not carry over. In
 * the basic mode a tap opens HeroPopup; in the other it adds the hero to sell_list or removes it,
 * and extract hands that list to TownLogic. The sort order is kept in TempData and read at each
 * redraw.
 */
#include "game/display/page/bg/HeroPage.h"

#include <algorithm>
#include <tuple>

#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/popup/HeroPopup.h"
#include "game/display/popup/HeroSortPopup.h"
#include "game/display/popup/item/CashItemHeroPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<HeroPage> HERO_PAGE("HeroPage");

constexpr Color FULL_COLOR = Color::rgb(0xFF5B01);

/// Sorts in the order chosen, and gives the key of that order's name.
std::string_view sortHeroes(std::vector<HeroPtr>& heroes) {
    // Compares grade, then level; the id settles ties, so equal heroes do not change places
    // between redraws.
    const auto strength = [](const HeroPtr& hero) { return std::tuple(hero->grade, hero->level, hero->id); };
    switch (TempData::hero_sort_status) {
        case HeroSortPopup::BASIC:
            std::ranges::sort(heroes, std::greater(), [&](const HeroPtr& hero) {
                // The player's order index leads and strength only breaks ties: index 2 stands
                // before index 1 whatever the grades.
                return std::pair(GameData::player.getOrderIdxheroId(hero->id), strength(hero));
            });
            return "UI_TEXT.PAGE_HERO.SORT_STATE_NORMAL";
        case HeroSortPopup::REVERSE:
            std::ranges::sort(heroes, std::less(), strength);
            return "UI_TEXT.PAGE_HERO.SORT_STATE_REVERSE";
        // Any other status sorts by id alone, highest first.
        default: std::ranges::sort(heroes, std::greater(), &Hero::id); return "UI_TEXT.PAGE_HERO.SORT_STATE_RECENT";
    }
}

void offerSlots() {
    // Here hero_cnt is measured against the limit on purchases, not against the size of the
    // roster. Reaching the limit is enough to end the offer.
    if (GameData::player.hero_cnt >= Player::MAX_HERO_SLOT_PURCHASES) {
        return tell("UI_TEXT.CONST_MESSAGE.no_upgrade_slot");
    }
    PopupControl::open<CashItemHeroPopup>();
}

}  // namespace

HeroPage::HeroPage() : Page("HeroPage") {
    onTap("btn_slot", &offerSlots);
    onTap("btn_view", [] { PopupControl::open<HeroSortPopup>(); });
    onTap("btn_multi_sell", [this] { setMode(Mode::extraction); });
    onTap("btn_cancel_sell", [this] { setMode(Mode::basic); });
    onTap("btn_hero_sell", &HeroPage::extract);
    listenOnStage(GameData::player, &HeroPage::redraw);
}

void HeroPage::pageIn() {
    // Set before setMode, whose redraw already sorts by it; each visit starts in the basic order.
    TempData::hero_sort_status = HeroSortPopup::BASIC;
    setMode(Mode::basic);
    rows_.scroll.disable = false;
    rows_.scroll.gotoTop();
}

void HeroPage::pageOut() {
    rows_.scroll.disable = true;
}

void HeroPage::setMode(Mode mode) {
    bar_status = mode;
    sell_list.clear();
    redraw();
}

void HeroPage::redraw() {
    for (const char* part : {"mv_hero_info", "mc_basic_bar"}) show(part, bar_status == Mode::basic);
    for (const char* part : {"mc_sell_bar", "mc_sell_up"}) show(part, bar_status == Mode::extraction);
    show("btn_sell_disable", sell_list.empty());
    setText("text_sell_desc", L::g("UI_TEXT.POPUP_HERO.SELL_LIST", std::ssize(sell_list)));

    const auto count = std::ssize(GameData::hero_list);
    setText("text_cnt", count);
    setText("text_max", GameData::town_effect.max_hero);
    // Reaching the limit counts as full: 50 of 50 is coloured, 49 of 50 is not. The other branch
    // brings back the colour the field had at construction.
    text("text_cnt").setColor(count >= GameData::town_effect.max_hero ? FULL_COLOR : count_color_);
    showHeroes();
}

void HeroPage::showHeroes() {
    // Works on a copy, so filtering and sorting leave the order of GameData::hero_list alone.
    std::vector<HeroPtr> heroes = GameData::hero_list;
    if (bar_status == Mode::extraction) {
        // Deployed heroes are left out here, so they cannot be picked for extraction.
        std::erase_if(heroes, [](const HeroPtr& hero) { return GameData::getHeroDeployIdx(hero->id) != 0; });
    }
    // Sorts in place and returns the key for the label, so it must run before the list is moved
    // away on the next line.
    setText("text_view", L::g(sortHeroes(heroes)));
    rows_.show(std::move(heroes), [this](HeroListItem& row, const HeroPtr& hero) {
        row.setData(hero);
        row.show("red", std::ranges::count(sell_list, hero) > 0);
    });
}

void HeroPage::tapHero(const HeroPtr& hero) {
    if (bar_status == Mode::basic) {
        PopupControl::open<HeroPopup>(hero, "normal");
        return;
    }
    if (!hasCubeGrade(*hero)) return tell("UI_TEXT.POPUP_HERO.CANNOT_EXTRACT");
    // Nothing erased means that the hero was not picked yet, so it is added at the end; otherwise
    // the tap has just removed it.
    if (std::erase(sell_list, hero) == 0) sell_list.push_back(hero);
    redraw();
}

void HeroPage::extract() {
    // Holds its own copy of the picks, because a change of mode may empty sell_list before the
    // question is answered.
    const auto send = [heroes = sell_list] { TownLogic::hero_sell_multi(heroes); };
    if (std::ranges::none_of(sell_list, [](const HeroPtr& hero) { return hero->grade >= 4; })) return send();
    // One hero of grade 4 or higher among the picks is enough to ask first.
    ask(L::g("UI_TEXT.POPUP_HERO.EXTRACT_WARNING_SELL"), send);
}

}  // namespace gorvane
