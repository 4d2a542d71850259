#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// A troop on the research page.
class ResearchListItem : public Clip {
public:
    ResearchListItem();

    /// Without a research the row is hidden.
    void setData(const ResearchBasePtr& research);
    void update();

    ResearchBasePtr model;

private:
    void select();
};

}  // namespace gorvane
