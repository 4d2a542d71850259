#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/clips/Clip.h"

namespace gorvane {

class DungeonBase;

/// One floor of the labyrinth: a mark on every stage reached, the thread between them, and darkness below.
class TarosMap : public Clip {
public:
    static constexpr int STAGES_PER_FLOOR = 30;

    TarosMap() : Clip("TarosMap") {}

    void setData(const std::vector<std::shared_ptr<DungeonBase>>& stages, int progress, int floor);
    void setShadow(int shadow_y);

private:
    /// The clip of that class for a position on the floor, shown at the stage's point. Every floor reuses it.
    Clip& place(const char* layer, const char* class_name, int position, const DungeonBase& stage);

    std::map<std::pair<std::string, int>, Clip*> marks_;
};

}  // namespace gorvane
