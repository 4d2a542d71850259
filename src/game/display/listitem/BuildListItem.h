#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// A building on the construction page, with its next upgrade or the one under way.
class BuildListItem : public Clip {
public:
    BuildListItem();

    void setData(const BuildBasePtr& building);

    BuildBasePtr model;

private:
    void select();
};

}  // namespace gorvane
