#include "game/logic/TutorialTable.h"

#include <algorithm>
#include <utility>

namespace gorvane {
namespace {

using Entry = TutorialTable::Entry;
using Entries = std::vector<Entry>;
using enum TutorialTable::Side;

// The ways out of a screen that the step has no use for.
constexpr Point TOWN_TAB{63, 1070};
// These four stand in the stage's top right corner, which leaves the arrow room on their left only.
constexpr Entry CLOSE_HERO{"HeroPopup", {663, -40}, {}, left};
constexpr Entry CLOSE_OPTIONS{"OptionPopup", {663, -40}, {}, left};
constexpr Entry CLOSE_CHAT{"ChatPage", {675, 5}, {}, left};
constexpr Entry CLOSE_VERSUS{"BattleVsPopup", {670, 5}, {}, left};
constexpr Entry CLOSE_STAGE{"TartarosPopup", {675, 180}};
constexpr Entry CLOSE_QUEST{"Questpopup", {663, 230}};
constexpr Entry CLOSE_BUILD{"BuildPopup", {250, 795}};

/// The arrow lies along the tab bar, clear of the quest bar above the tab and the tab's own label below it.
Entry toTown(std::string_view screen, Point tab = TOWN_TAB) {
    return {screen, tab, {}, right};
}

/// The same screens in the same order, some of them with another point.
Entries changed(Entries entries, const Entries& changes) {
    for (const Entry& change : changes) *std::ranges::find(entries, change.name, &Entry::name) = change;
    return entries;
}

Entries without(Entries entries, const Entry& dropped) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == dropped.name; });
    return entries;
}

Entries heroCardFirst(Entries entries) {
    std::swap(entries[0], entries[1]);
    return entries;
}

/// Leads from anywhere back to the town, and there to the given point.
Entries throughTown(Point town) {
    return {
        CLOSE_CHAT,          CLOSE_HERO,
        CLOSE_STAGE,         CLOSE_QUEST,
        CLOSE_VERSUS,        CLOSE_OPTIONS,
        toTown("FortPage"),  toTown("MinePage"),
        CLOSE_BUILD,         toTown("QuestPage", {65, 1070}),
        toTown("BuildPage"), toTown("DeployPage"),
        {"TownPage", town},  toTown("FramePage"),
    };
}

Entries openQuest() {
    return heroCardFirst(changed(throughTown({200, 980}), {{"Questpopup", {355, 790}}, {"QuestPage", {350, 160}}}));
}

Entries deployHero(Point slot, Point hero) {
    return changed(throughTown({370, 235}),
                   {{"HeroPopup", CLOSE_HERO.point, Point{360, 1010}, left}, {"FortPage", slot}, {"DeployPage", hero}});
}

Entries collectMine(Point mine) {
    return changed(throughTown({603, 875}), {{"MinePage", mine}});
}

/// The arrow comes up to the dialog's Upgrade from below, clear of the cost and time above the button.
Entries upgradeBuilding(Entry building) {
    return changed(throughTown({174, 129}), {{"BuildPopup", {470, 795}, {}, below}, building});
}

Entries visitShrine() {
    return without(heroCardFirst(changed(throughTown({565, 510}), {{"HeroPopup", {360, 510}}, toTown("QuestPage")})),
                   CLOSE_STAGE);
}

Entries fightRival() {
    return {{"HeroPopup", {360, 510}},
            CLOSE_CHAT,
            {"BattleVsPopup", {362, 500}},
            {"BattleListPageMap", {105, 320}},
            CLOSE_QUEST,
            CLOSE_OPTIONS,
            CLOSE_BUILD,
            {"FramePage", {453, 1090}}};
}

Entries enterLabyrinth() {
    return {CLOSE_HERO,
            CLOSE_CHAT,
            {"TartarosPopup", {350, 820}},
            {"BattleVsPopup", {362, 500}},
            {"BattleListPageMap", {105, 320}},
            CLOSE_QUEST,
            CLOSE_OPTIONS,
            // From the right, clear of the first stage's number under the spot, and of the town's tag above the
            // labyrinth.
            {"TarosGatePage", {240, 490}, {}, right},
            CLOSE_BUILD,
            {"TownPage", {85, 320}, {}, right},
            toTown("FortPage"),
            toTown("FramePage")};
}

}  // namespace

Entries TutorialTable::entries(int type) {
    switch (type) {
        case 1: return without(openQuest(), CLOSE_STAGE);
        case 2: return changed(deployHero({135, 220}, {125, 250}), {{"FramePage", {63, 1100}}});
        case 3: return deployHero({135, 450}, {125, 440});
        case 4: return deployHero({135, 735}, {130, 640});
        case 5: return collectMine({610, 485});
        case 6: return upgradeBuilding({"BuildPage", {123, 615}});
        // The first row's picture, from below: the page's title stands above it.
        case 7: return heroCardFirst(upgradeBuilding({"BuildPage", {123, 120}, {}, below}));
        case 8: return visitShrine();
        case 9: return fightRival();
        case 10: return openQuest();
        case 11: return enterLabyrinth();
        case 12: return collectMine({610, 715});
        default: return {};
    }
}

}  // namespace gorvane
