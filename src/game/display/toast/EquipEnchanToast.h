#pragma once

#include "game/data/Records.h"
#include "game/display/toast/Toast.h"

namespace gorvane {

/// Tells how an enhancement went.
class EquipEnchanToast : public Toast {
public:
    static constexpr int ENHANCEMENT = 1;

    EquipEnchanToast();

    /// `result` 1 is success. `item` is null when the answer named none that is held.
    void setData(int mode, int result, const EquipPtr& item);
};

}  // namespace gorvane
