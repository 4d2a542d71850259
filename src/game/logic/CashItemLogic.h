#pragma once

#include <memory>

#include "platform/data/Xml.h"

namespace gorvane {

class CashItemBase;

/// The ids of the shop's catalogue, and its lookups.
class CashItemLogic {
public:
    static constexpr int GACHA1 = 1;
    static constexpr int REFILLAP = 4;
    static constexpr int REFILLMINE = 5;
    static constexpr int UNEQUIP = 5;
    static constexpr int PVP_REWARD_SECOND = 6;
    static constexpr int RAID_RP_CASH = 15;

    static constexpr int EQUIP_MIX = 50;
    static constexpr int EQUIP_ENCHAN = 51;
    static constexpr int EQUIP_ENCHAN_INIT = 52;
    static constexpr int EQUIP_ENCHAN_GRADE5 = 53;
    static constexpr int EQUIP_ENCHAN_GRADE6 = 54;
    static constexpr int EQUIP_ENCHAN_GRADE1 = 55;
    static constexpr int EQUIP_ENCHAN_GRADE2 = 56;
    static constexpr int EQUIP_ENCHAN_GRADE3 = 57;
    static constexpr int EQUIP_ENCHAN_GRADE4 = 58;

    static constexpr int FAST_BUILD_180 = 101;
    static constexpr int FAST_BUILD_900 = 102;
    static constexpr int FAST_BUILD_3600 = 103;
    static constexpr int FAST_BUILD_21600 = 104;
    static constexpr int FAST_RESEARCH_180 = 121;
    static constexpr int FAST_RESEARCH_2400 = 122;
    static constexpr int FAST_RESEARCH_3600 = 123;
    static constexpr int FAST_RESEARCH_28800 = 124;

    static constexpr int CUBE_1 = 401;
    static constexpr int CUBE_2 = 402;
    static constexpr int CUBE_3 = 403;
    static constexpr int CUBE_4 = 404;
    static constexpr int TRADE_CUBE1 = 411;
    static constexpr int TRADE_CUBE2 = 412;
    static constexpr int TRADE_CUBE3 = 413;

    static constexpr int TGOLD_MAX = 710;
    static constexpr int TMANA_MAX = 711;

    // Categories.
    static constexpr int BUILD_SPEED_UP = 11;
    static constexpr int RESEARCH_SPEED_UP = 12;
    static constexpr int AP_REFILL = 20;
    static constexpr int MINE_REFILL = 21;
    static constexpr int BP_REFILL = 25;

    /// Null when the catalogue has no such item.
    static std::shared_ptr<CashItemBase> getCashItem(int id);
    /// In runes; 0 when the catalogue has no such item, which leaves the decision to the server.
    static int costOf(int id);
    /// Takes the owned amount from a `cash_item` element. Null when the catalogue has no such item.
    static std::shared_ptr<CashItemBase> updateCashItem(const Xml& element);
};

}  // namespace gorvane
