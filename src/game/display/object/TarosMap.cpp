/*
 * Shows the stages of one floor as marks joined by threads, using clips kept from floor to floor.
 * setData hides them all, then place brings back or creates the ones it needs, and stretchTo lays
 * each thread from a stage to the one drawn before it.
 */
#include "game/display/object/TarosMap.h"

#include <cmath>
#include <numbers>

#include "game/data/base/DungeonBase.h"
#include "platform/display/ClipLibrary.h"

namespace gorvane {
namespace {

// A thread 100 wide whose target lies 30 right and 40 down gets scale 0.5 and about 53 degrees.
void stretchTo(Clip& thread, const DungeonBase& stage) {
    const double dx = stage.x - thread.x, dy = stage.y - thread.y;
    thread.scale_x = std::hypot(dx, dy) / thread.bounds().w;
    thread.rotation = std::atan2(dy, dx) * 180 / std::numbers::pi;
}

}  // namespace

void TarosMap::setData(const std::vector<std::shared_ptr<DungeonBase>>& stages, int progress, int floor) {
    for (const auto& [key, mark] : marks_) mark->visible = false;
    const int offset = (floor - 1) * STAGES_PER_FLOOR;
    const DungeonBase* deeper = nullptr;
    for (const auto& stage : stages) {
        // Floor 2 has offset 30, so it takes levels 31 to 60, and level 45 gets position 15.
        if (stage->level <= offset || stage->level > offset + STAGES_PER_FLOOR) continue;
        const int position = stage->level - offset;
        const char* mark = stage->level <= progress ? "TarosClearMark" : "TarosViewMark";
        place("marks", mark, position, *stage).setText("text_level", stage->level);
        if (deeper) stretchTo(place("threads", "TarosThread", position, *stage), *deeper);
        deeper = stage.get();
    }
}

void TarosMap::setShadow(int shadow_y) {
    child("mc_shadow").y = shadow_y;
}

Clip& TarosMap::place(const char* layer, const char* class_name, int position, const DungeonBase& stage) {
    Clip*& mark = marks_[{class_name, position}];
    if (!mark) mark = &child<Container>(layer).add<Clip>(class_name);
    mark->moveTo(stage.x, stage.y);
    mark->visible = true;
    return *mark;
}

}  // namespace gorvane
