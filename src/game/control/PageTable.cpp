/*
 * Holds a fixed table that gives, for each page key, the level, type, transition and class name of
 * its page, plus two flags. The rows are compile-time constants with static lifetime, and
 * `pageTable` hands out a read-only view of them without copying.
 */
#include "game/control/PageTable.h"

namespace gorvane {
namespace {

using enum PageRow::Type;
using enum PageRow::Transition;
// Names for the two trailing flags of a row, so that the rows do not end in a bare `true`.
constexpr bool BACK_BUTTON = true;
constexpr bool FRAMEUP = true;

// Fields are filled by position. The "build" row sets both flags, the "hero_comp" row sets
// `back_button` and leaves `frameup` false, and the "logo" row stops after the class and leaves
// both false. A row that needs FRAMEUP must therefore give a value for the back button first. Each
// key stands once, and the levels keep to the 1 to 5 of `PageControl`.
constexpr PageRow ROWS[] = {
    {"logo", 3, base, none, "LogoPage"},
    {"title", 3, base, none, "TitlePage"},
    {"title2", 3, base, none, "TitlePage2"},
    {"frame", 3, base, none, "FramePage"},
    {"town", 1, base, none, "TownPage"},
    {"gacha", 1, base, none, "GachaPage"},
    {"battle_map", 1, base, none, "BattleListPageMap", BACK_BUTTON},
    {"arena", 1, base, none, "ArenaPage"},
    {"guild", 1, base, none, "GuildPage"},
    {"guild_list", 1, base, none, "GuildListPage"},
    {"quest", 1, base, none, "QuestPage"},
    {"invite", 1, base, none, "InvitePage"},
    {"hero", 1, sub, none, "HeroPage"},
    {"hero_comp", 1, sub, none, "HeroCompPage", BACK_BUTTON},
    {"hero_equip", 1, sub, none, "HeroEquipPage", BACK_BUTTON},
    {"hero_mix", 1, sub, none, "HeroMixPage", BACK_BUTTON},
    {"hero_evolve", 1, sub, none, "HeroEvolvePage", BACK_BUTTON},
    {"raid", 1, sub, none, "RaidPage", BACK_BUTTON},
    {"battle_main", 1, sub, none, "BattleMainPage", BACK_BUTTON},
    {"guildwar_main", 1, sub, none, "GuildWarRewardPage", BACK_BUTTON},
    {"guildwar_map", 1, sub, none, "GuildWarMapPage", BACK_BUTTON},
    {"equip", 1, sub, none, "EquipPage"},
    {"build", 2, sub, none, "BuildPage", BACK_BUTTON, FRAMEUP},
    {"research", 2, sub, none, "ResearchPage", BACK_BUTTON, FRAMEUP},
    {"mine", 2, sub, none, "MinePage", BACK_BUTTON, FRAMEUP},
    {"fort", 2, sub, none, "FortPage", BACK_BUTTON, FRAMEUP},
    {"deploy", 2, sub, none, "DeployPage", BACK_BUTTON, FRAMEUP},
    {"mail", 2, sub, none, "MailPage", BACK_BUTTON, FRAMEUP},
    {"shrine", 2, sub, none, "ShrinePage", BACK_BUTTON, FRAMEUP},
    {"shrine_new", 2, sub, none, "NewShrinePage", BACK_BUTTON, FRAMEUP},
    {"shrine_oracle", 2, sub, none, "ShrineOraclePage", BACK_BUTTON, FRAMEUP},
    {"shrine_relic", 2, sub, none, "ShrineRelicListPage", BACK_BUTTON, FRAMEUP},
    {"shop", 2, sub, none, "ShopPage", BACK_BUTTON, FRAMEUP},
    {"taros", 2, sub, none, "TarosGatePage", BACK_BUTTON, FRAMEUP},
    {"intro", 4, base, none, "IntroPage"},
    {"god_select", 4, base, none, "GodSelectSePage"},
    {"battle", 4, base, none, "BattlePage", BACK_BUTTON},
    {"chat", 4, base, fade, "ChatPage", BACK_BUTTON},
    {"quest_pop", 4, base, none, "QuestPopPage"},
    {"game_start", 4, base, fade, "GameStartPage"},
    {"result", 5, base, none, "ResultPage"},
};

}  // namespace

// The span and the strings its rows point to stay valid for the whole run, so a caller may keep
// either.
std::span<const PageRow> pageTable() {
    return ROWS;
}

}  // namespace gorvane
