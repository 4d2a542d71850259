#pragma once

#include <string>

#include "platform/data/Xml.h"
#include "platform/storage/KeyValueStore.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

/// The local store and the player's switches: those for sound live in the store, those for pushes on the server.
class OptionControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline bool push_war = false;
    static inline bool push_event = false;
    /// Fired when a sound switch has changed.
    static inline Updater updater;
    /// Fired when the server has told the push switches.
    static inline Updater user_prop_updater;

    /// The store, opened on first use.
    static const KeyValueStore& getSO();
    /// Ignored until the store has been opened.
    static void save(const std::string& key, KeyValueStore::Value value);

    static void init();

    /// The id generated for this device, which is made and stored on first need.
    static std::string getUid1();
    /// Whether the id made in this run could not be stored, so that the next start will play another account.
    static inline bool uid1_unsaved = false;
    /// Whether the id was made in this run because the store and its copy were both damaged, so that the game played on
    /// this device before is no longer reached from it.
    static inline bool uid1_replaced = false;

    static bool efx_on();
    static bool bgm_on();
    static void toggleEfx();
    static void toggleBgm();

    /// Takes a `user_prop` element; none changes nothing.
    static void setUserProp(const Xml& user_prop);
    static void togglePushWar();
    static void togglePushEvent();
};

}  // namespace gorvane
