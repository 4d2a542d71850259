#pragma once

#include <string>

namespace gorvane {

/// One reward as the toasts and the result screens draw it.
struct RewardEntry {
    // The kinds are also the frames of every reward icon.
    static constexpr int EMPTY = 1;
    static constexpr int GOLD = 2;
    static constexpr int HERO = 3;
    static constexpr int UNIT = 4;
    static constexpr int RUNE = 5;
    static constexpr int GOLDEN_KEY = 6;
    static constexpr int MANA = 7;
    static constexpr int MINE = 8;
    static constexpr int AP = 9;
    static constexpr int MEDAL = 10;
    static constexpr int CUBE1 = 11;
    static constexpr int CUBE2 = 12;
    static constexpr int CUBE3 = 13;
    static constexpr int CUBE4 = 14;
    static constexpr int TERRITORY = 15;
    static constexpr int EQUIP = 20;
    static constexpr int SHOP_ITEM = 22;
    /// In a bundle's list, territory shares its number with the first tier of cubes.
    static constexpr int BUNDLE_TERRITORY = 11;

    /// Players know cubes by the hero grade that they serve, which is 3 for the first tier.
    static constexpr int FIRST_CUBE_RANK = 3;

    /// The kind of the cubes of tier 1 to 4.
    static constexpr int cubeKind(int tier) { return CUBE1 - 1 + tier; }

    int kind = EMPTY;
    /// The amount; for a hero or equipment, the image number.
    int value = 0;
    int grade = 0;
    std::string name = {};
    /// The level of equipment; for a shop item, its image number.
    int level = 0;
    int god_type = 0;
    int equip_type = 0;

    bool operator==(const RewardEntry&) const = default;
};

}  // namespace gorvane
