#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// Base of an opponent on a map: a portrait that pops up, with a name box beneath it.
class MapMarker : public Clip {
public:
    using Clip::Clip;

    BattlePlayerPtr model;

protected:
    /// Markers appear one after another, by their slot. Without animation `ani_end` follows at once.
    void ani_start(const BattlePlayerPtr& target, int image, bool animate, int slot);
    /// The portrait stands: time to show the marks.
    virtual void ani_end() = 0;
};

}  // namespace gorvane
