#pragma once

#include <memory>
#include <vector>

namespace gorvane {

class Equip;
class EquipGradeIcon;
class GodIcon;
class StatIcon;

/// The requests about owned equipment, and the badges that every equipment picture is stamped with.
class EquipLogic {
public:
    using Picks = std::vector<std::shared_ptr<Equip>>;

    static void equip(int equip_id, int hero_id);
    static void unequip(int equip_id);
    static void sell(int equip_id);
    static void sell_multi(const Picks& list);
    static void enchan(int equip_id, bool use_cash);

    /// Asks how the mix is to be paid.
    static void equip_mix_check(const Picks& list, int grade);
    static void equip_mix(const Picks& list, bool cash);
    /// `magic` is the number of magic steps that the item has had.
    static void equip_magic(int equip_id, int magic);

    /// One of each serves every icon: set its frame and draw it in one step.
    static StatIcon& getEquipStatIcon();
    static GodIcon& getEquipGodIcon();
    static EquipGradeIcon& getEquipGradeIcon();
};

}  // namespace gorvane
