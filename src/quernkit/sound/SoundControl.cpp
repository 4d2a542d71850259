/*
 * Maps names to sounds and tracks the playback of each started sound so that it can be stopped.
 * Music changes go through `changeBgm`, which keeps `curr_bgm` as the piece that is wanted, even
 * when it cannot sound at the moment. The mute switches and the pause flag are tested where a
 * sound starts.
 */
#include "quernkit/sound/SoundControl.h"

#include <map>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Renew.h"

namespace gorvane {
namespace {

std::map<std::string, const Sound*> sounds;
std::map<const Sound*, Playback> playbacks;
const Sound* curr_bgm = nullptr;
const Sound* prev_bgm = nullptr;
const Sound* main_bgm = nullptr;
bool is_pause = false;

const Sound* find(const std::string& name) {
    const auto entry = sounds.find(name);
    return entry == sounds.end() ? nullptr : entry->second;
}

const Sound* start(const Sound* sound, bool is_bgm) {
    if (!sound || is_pause || !(is_bgm ? SoundControl::bgm_on : SoundControl::efx_on)) return nullptr;
    // Starting the same sound again replaces its entry, so `stop` reaches the latest playback.
    playbacks[sound] = is_bgm ? Audio::loop(*sound) : Audio::play(*sound);
    return sound;
}

/// Music asked for during a pause becomes current all the same, or the game would come back silent.
void changeBgm(const Sound* music) {
    SoundControl::stop(curr_bgm);
    curr_bgm = music;
    start(music, true);
}

}  // namespace

void SoundControl::setMainBgm(const std::string& name) {
    main_bgm = find(name);
}

bool SoundControl::registerByName(const std::string& name, const std::string& class_name) {
    const Sound* sound = SoundLibrary::find(class_name);
    if (sound) register_(name, *sound);
    return sound != nullptr;
}

void SoundControl::register_(const std::string& name, const Sound& sound) {
    sounds[name] = &sound;
}

const Sound* SoundControl::play(const std::string& name, bool is_bgm) {
    return start(find(name), is_bgm);
}

void SoundControl::stop(const Sound* sound) {
    // Takes the entry out as it stops, so null or a sound that is not in the map does nothing.
    if (const auto playback = playbacks.extract(sound)) Audio::stop(playback.mapped());
}

void SoundControl::playBgm(const std::string& name) {
    // While music is off the request is dropped, not remembered. With music on, an unknown name
    // stops the current piece.
    if (bgm_on) changeBgm(find(name));
}

void SoundControl::stopBgm() {
    changeBgm(nullptr);
}

void SoundControl::muteEfx() {
    efx_on = false;
}

void SoundControl::unmuteEfx() {
    efx_on = true;
}

void SoundControl::muteBgm() {
    bgm_on = false;
    // Must precede `stopBgm`, which clears `curr_bgm`.
    prev_bgm = curr_bgm;
    stopBgm();
}

void SoundControl::unmuteBgm() {
    bgm_on = true;
    // The main music has precedence; the piece that was muted returns only when none is set.
    if (const Sound* music = main_bgm ? main_bgm : prev_bgm) changeBgm(music);
}

void SoundControl::pause() {
    is_pause = true;
    // `curr_bgm` stays set, for `resume` to start it again.
    stop(curr_bgm);
}

void SoundControl::resume() {
    // Cleared first, since `start` refuses while it is set.
    is_pause = false;
    changeBgm(curr_bgm);
}

void SoundControl::reset() {
    renew(sounds, playbacks, curr_bgm, prev_bgm, main_bgm, is_pause);
    efx_on = bgm_on = true;
}

}  // namespace gorvane
