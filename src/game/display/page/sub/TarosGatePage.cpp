/*
 * Shows the dungeon map by floors, with a further tab for the event. cur_key is the state that the
 * rest derives from: floorNumber() turns it into a floor, progress() picks the matching counter
 * and stages() the matching list. Each player update sets the covers and selects the current tab
 * again, which leads through tabSelected() to drawMap().
 */
#include "game/display/page/sub/TarosGatePage.h"

#include <algorithm>

#include "game/common/display/ScrollObject.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/model/EventModel.h"
#include "game/display/Screen.h"
#include "game/display/object/TarosMap.h"
#include "game/display/popup/battle/TartarosPopup.h"
#include "game/logic/EventLogic.h"

namespace gorvane {
namespace {

constexpr std::array<const char*, 4> FLOOR_TABS{"1st", "2nd", "3rd", "4th"};
// Stands for the event tab; floorNumber() returns it for a key that is not in FLOOR_TABS.
constexpr int EVENT_FLOOR = 10;
/// The cards of this many stages beyond the next can be looked at.
constexpr int PREVIEWED_STAGES = 3;

// Withholds the third and fourth floors in English, whatever the progress.
bool isOffered(std::string_view tab_key) {
    return L::l != "en" || (tab_key != "3rd" && tab_key != "4th");
}

// Grows in steps with the y of the lowest stage reached: 749 gives 700, 750 gives 1400 and 1450
// gives 2200.
int contentHeight(int deepest) {
    if (deepest < 750) return 700;
    return deepest < 1450 ? 1400 : 2200;
}

}  // namespace

const ClipClass<TarosGatePage> TAROS_GATE_PAGE("TarosGatePage");

// map_ is created inside scroll_, so scroll_ must be declared first in the class.
TarosGatePage::TarosGatePage()
    : Page("TarosGatePage"),
      scroll_(ScrollObject::over(child("map"), true)),
      map_(scroll_.mc.add<TarosMap>()),
      dungeon_4th_open(Value::getV("ValueDungeonOpen") >= 1) {
    for (const char* floor : FLOOR_TABS) tab_.addItem(floor, child(cat("on_", floor)), child(cat("btn_", floor)));
    tab_.addItem("event", child("on_event"), child("btn_event"));
    tab_.ready({this, &TarosGatePage::tabSelected});

    scroll_.tapped.register_({this, &TarosGatePage::mapTapped});
    onTap("btn_back", &TarosGatePage::onBackButton);
    onTap("btn_event_rank", [] {
        if (GameData::event.isRunning()) EventLogic::requestEventRankingPopup();
    });
    listenOnStage(GameData::player, &TarosGatePage::playerUpdated);
}

void TarosGatePage::pageIn() {
    EventLogic::reqEventInfo();
    playerUpdated();
}

void TarosGatePage::playerUpdated() {
    const int cleared = GameData::player.dungeon;
    const char* deepest_entered = FLOOR_TABS[0];
    // Starts at 1, since the first floor has no cover to lift.
    for (int above = 1; above < std::ssize(FLOOR_TABS); ++above) {
        const std::string_view floor = FLOOR_TABS[above];
        const int stages_above = above * TarosMap::STAGES_PER_FLOOR;
        const bool open = cleared >= stages_above && isOffered(floor) && (floor != "4th" || dungeon_4th_open);
        show(cat("mc_cover_", floor), !open);
        // Stricter than the test for opening: clearing exactly one floor's stages uncovers the
        // second, but it is preselected only after one stage more.
        if (cleared > stages_above) deepest_entered = FLOOR_TABS[above];
    }
    // Only the first update jumps to the deepest floor entered; later ones leave the player on the
    // chosen tab.
    if (!std::exchange(first_chk, true)) tab_.select(deepest_entered);
    tab_.select(cur_key);
}

void TarosGatePage::tabSelected(const std::string& tab_key) {
    if (!isOffered(tab_key)) {
        showMessage("Update Coming.");
        // cur_key still names the former tab here, so this goes back to it.
        return tab_.select(cur_key);
    }
    if (tab_key != cur_key) scroll_.gotoTop();
    // Must precede floorNumber(), which reads it. The scroll test above needs the old value.
    cur_key = tab_key;
    const bool event = floorNumber() == EVENT_FLOOR;
    show("mc_cover_event", !GameData::event.isRunning());
    show("btn_event_rank", event);
    setText("text_detail", event ? GameData::event.notice : L::g("UI_TEXT.TAROS.DESC"));
    drawMap();
}

void TarosGatePage::drawMap() {
    const GameData::DungeonList reached = stages(0);
    int deepest = 0;
    // Stays 0 when no stage is reached, which gives the smallest height.
    for (const auto& stage : reached) deepest = std::max(deepest, stage->y);
    const int floor = floorNumber();
    map_.setFrame("mc_ground", floor);
    map_.setShadow(deepest);
    // The event has its own ground frame, but its stages are laid out as on floor 1.
    map_.setData(reached, progress(), floor == EVENT_FLOOR ? 1 : floor);
    scroll_.resize(0, contentHeight(deepest));
}

void TarosGatePage::mapTapped(const TouchEvent& touch) {
    // Brings the touch into the map's own coordinates, so the hit test holds however far the map
    // is scrolled.
    const Point point = map_.stageToLocal(touch.point);
    for (const auto& stage : stages(PREVIEWED_STAGES)) {
        if (!stage->mouseHit(toInt(point.x), toInt(point.y))) continue;
        PopupControl::open<TartarosPopup>(*stage);
        // The first stage hit wins, so one tap opens one popup.
        return;
    }
}

int TarosGatePage::floorNumber() const {
    const auto floor = std::find(FLOOR_TABS.begin(), FLOOR_TABS.end(), cur_key);
    return floor == FLOOR_TABS.end() ? EVENT_FLOOR : static_cast<int>(floor - FLOOR_TABS.begin()) + 1;
}

int TarosGatePage::progress() const {
    return floorNumber() == EVENT_FLOOR ? GameData::player.event_dungeon : GameData::player.dungeon;
}

GameData::DungeonList TarosGatePage::stages(int beyond) const {
    // Summed as a double, so the addition itself can't overflow an int.
    const int cleared = toInt(1.0 * progress() + beyond);
    if (floorNumber() == EVENT_FLOOR) return GameData::getEventDungeonList(cleared);
    return GameData::getDungeonListNew(cleared, floorNumber());
}

}  // namespace gorvane
