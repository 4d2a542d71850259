#pragma once

namespace gorvane {

/// Summons equipment.
class NewShrineLogic {
public:
    static void equipGacha(int gacha_id, int type);
};

}  // namespace gorvane
