#pragma once

#include <string_view>

namespace gorvane {

/// The three patrons, by the numbers that players, heroes, equipment and research carry.
class God {
public:
    enum Number { NONE, ZEUS, POSEIDON, HADES };

    static constexpr bool exists(int god) { return god >= ZEUS && god <= HADES; }

    /// The god over whom `god` has the advantage: each has it over the next, and the last over the first.
    static constexpr int beatenBy(int god) { return god % HADES + 1; }

    /// What is bound to none of them suits all.
    static constexpr std::string_view nameKey(int god) {
        switch (god) {
            case ZEUS: return "UI_TEXT.COMMON.GOD_ZEUS";
            case POSEIDON: return "UI_TEXT.COMMON.GOD_POSSEIDON";
            case HADES: return "UI_TEXT.COMMON.GOD_HADES";
            default: return "UI_TEXT.COMMON.GOD_ALL";
        }
    }
};

}  // namespace gorvane
