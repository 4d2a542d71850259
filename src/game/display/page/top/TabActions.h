#pragma once

namespace gorvane {

/// What the controls of the main frame do. Those that need a finished tutorial say so and do nothing else.
class TabActions {
public:
    static void town();
    static void hero();
    static void equipment();
    static void gacha();
    static void battle();
    /// The same, provided that an army is deployed.
    static void battleWithArmy();
    static void guild();
    static void guildWar();
    static void arena();
    static void shop();
    static void runeShop();
    static void ranking();
    static void options();
    static void friends();
    static void chat();
    static void click();
};

}  // namespace gorvane
