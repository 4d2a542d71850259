#pragma once

#include <string>

namespace gorvane {

struct Sound;

/// Plays named effects and one looping piece of music, as far as the two switches allow.
class SoundControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// Changed by the mute and unmute operations only.
    static inline bool efx_on = true;
    static inline bool bgm_on = true;

    /// Names the music that switching music on plays.
    static void setMainBgm(const std::string& name = "");

    /// False when the loaded libraries have no sound of that class.
    static bool registerByName(const std::string& name, const std::string& class_name);
    static void register_(const std::string& name, const Sound& sound);

    /// Gives the sound, or null when it is unknown or may not play now.
    static const Sound* play(const std::string& name, bool is_bgm = false);
    static void stop(const Sound* sound);

    static void playBgm(const std::string& name);
    static void stopBgm();

    static void muteEfx();
    static void unmuteEfx();
    static void muteBgm();
    static void unmuteBgm();

    /// For the time in the background: nothing plays, and afterwards the music starts again from its beginning.
    static void pause();
    static void resume();
};

}  // namespace gorvane
