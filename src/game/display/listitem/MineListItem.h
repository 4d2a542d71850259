#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// One mine: its stock, the time until it is full, and the buttons that collect and fill it.
class MineListItem : public Clip {
public:
    static constexpr int GOLD = 1;
    static constexpr int MANA = 2;

    MineListItem();

    /// Call it once.
    void setData(int mode);
    void viewInfo();

private:
    void collectStock();

    int mode_ = GOLD;
};

}  // namespace gorvane
