#pragma once

#include "game/common/display/RowList.h"
#include "game/display/listitem/HeroListItem.h"

namespace gorvane {

/// Rows of owned heroes that light up under the finger and report their hero when tapped.
class HeroList : public RowList<HeroListItem> {
public:
    HeroList(DisplayObject& area, Callback<const HeroPtr&> on_tap);

private:
    std::shared_ptr<HeroListItem> makeRow();
    void release();

    Callback<const HeroPtr&> on_tap_;
    HeroListItem* pressed_ = nullptr;
};

}  // namespace gorvane
