/*
 * Loads the clip and sound libraries at login, registers the game's sounds under short names and
 * prepares the largest clips. `init` only works out the folder and posts the work; `loadAll` does
 * it in a later event of the loop. Success is reported once to `GameServer`, which waits for it
 * together with the reference pages. A single failure ends in a notice that leads to shutdown, and
 * then nothing is reported.
 */
#include "game/logic/ExternalLibrary.h"

#include <algorithm>

#include "game/common/InterDevice.h"
#include "game/control/PopupControl.h"
#include "game/display/popup/base/NoticePopup.h"
#include "game/logic/GameServer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Renew.h"
#include "platform/base/Resources.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/Loop.h"
#include "quernkit/localization/L.h"
#include "quernkit/log/Logger.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

struct Library {
    const char* name;
    bool (*load)(const std::string& path);
};

// Each name becomes a file name: "Effect" in the folder "data/resource/" is read from
// "data/resource/Effect.lib".
constexpr Library LIBRARIES[] = {
    {"Effect", &ClipLibrary::load},
    {"Port", &ClipLibrary::load},
    {"Sound", &SoundLibrary::load},
};

struct NamedSound {
    const char* name;
    const char* class_name;
};

// The left name is the one that game code plays, such as "gacha_card"; the right one is looked up
// in the sound library. A row whose class is not found there stops the login, so a new row needs
// its sound in the library first.
constexpr NamedSound SOUNDS[] = {
    {"bgm_intro", "game.sound.bgm.Intro"},
    {"bgm_town", "game.sound.bgm.Town"},
    {"bgm_battle", "game.sound.bgm.Battle"},
    {"click", "game.sound.Click"},
    {"town_object", "game.sound.town.Object"},
    {"result_victory", "game.sound.result.Victory"},
    {"result_defeat", "game.sound.result.Defeat"},
    {"result_levelup", "game.sound.result.Levelup"},
    {"battle_hit", "game.sound.battle.Hit"},
    {"battle_skill_hit", "game.sound.battle.SkillHit"},
    {"battle_skill", "game.sound.battle.Skill"},
    {"battle_heal", "game.sound.battle.Heal"},
    {"battle_buff", "game.sound.battle.Buff"},
    {"battle_dead", "game.sound.battle.Dead"},
    {"popup_mine", "game.sound.popup.Mine"},
    {"popup_summon", "game.sound.popup.Summon"},
    {"popup_build_comp", "game.sound.popup.BuildComp"},
    {"card_levelup", "game.sound.card.Levelup"},
    {"quest_reward", "game.sound.GetReward"},
    {"option_onoff", "game.sound.SelectOnOff"},
    {"get_gold", "game.sound.TradeFriendReq"},
    {"get_ap", "game.sound.TradeFriendAck"},
    {"get_mana", "game.sound.TradeGuildReq"},
    {"gacha_card", "game.sound.GachaCard"},
    {"view_hero", "game.sound.ViewHero"},
    {"hero_levelup", "game.sound.HeroLevelUp"},
    {"mix_success", "game.sound.MixSuccess"},
    {"summon", "game.sound.Summon"},
    {"select_enemy", "game.sound.SelectEnemy"},
    {"battle_start", "game.sound.BattleStart"},
    {"battle_pellicord", "game.sound.Pellicord"},
};

bool registerSound(const NamedSound& sound) {
    const bool found = SoundControl::registerByName(sound.name, sound.class_name);
    if (!found) Logger::error("The sound library lacks", sound.class_name);
    return found;
}

/// Worked out at login, while the player waits anyway, so that their pages open at once.
constexpr const char* LARGE_CLIPS[] = {"TownPage",        "FramePage",     "ResultPage", "BattleField",
                                       "BattleLabyrinth", "BattleVolcano", "HeroPort",   "TarosGround1"};

void loadAll(const std::string& folder) {
    const auto load = [&](const Library& library) {
        const std::string path = cat(folder, library.name, ".lib");
        const bool loaded = library.load(path);
        if (!loaded) Logger::error("Cannot load", path);
        return loaded;
    };
    // The order matters: the sounds can be registered only once the sound library is loaded, and
    // `||` skips them if a library failed. `all_of` stops at the first failure, so the log names
    // just that one.
    if (!std::ranges::all_of(LIBRARIES, load) || !std::ranges::all_of(SOUNDS, &registerSound)) {
        PopupControl::open<NoticePopup>(L::g("UI_TEXT.SHELL.LIBRARY_FAILED"),
                                        [] { InterDevice::goto_shutdown.update(); });
        // `is_loaded` stays false and `libraryCompleted` is not called, so the device login does
        // not complete.
        return;
    }
    for (const char* name : LARGE_CLIPS) ClipLibrary::blueprint(name);
    SoundControl::setMainBgm("bgm_town");
    SoundControl::playBgm("bgm_intro");
    // May run the rest of the device login at once, if the reference pages were there first.
    // `is_loaded` is still false during that call.
    GameServer::libraryCompleted();
    ExternalLibrary::is_loaded = true;
}

}  // namespace

void ExternalLibrary::init(const std::string& library_url) {
    // A `library_url` of "data/" gives "data/resource/". The closure keeps its own copy of the
    // folder, since it runs after `init` has returned.
    const std::string folder = library_url.empty() ? applicationPath("resource/") : library_url + "resource/";
    // An event of its own, so that the login has set out all its work before it hears of a completion.
    Loop::post([folder] { loadAll(folder); });
}

void ExternalLibrary::reset() {
    renew(is_loaded);
}

}  // namespace gorvane
