#pragma once

#include "game/data/battle/ReviveRecord.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// One army's troops, counted up as the shrine brings the fallen back.
class ReviveUnit : public Clip {
public:
    ReviveUnit() : Clip("ReviveUnit") {}

    void setData(const ReviveRecord& record);

private:
    double count_ = 0;
};

}  // namespace gorvane
