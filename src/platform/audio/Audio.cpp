/*
 * Plays sounds through SDL_mixer and notes them in one process-wide state. play and loop both go
 * through start, which numbers and notes the sound even while no device is open; with one open it
 * takes the samples, read on first hearing, and puts them on a free voice. stop finds the voice
 * again by that number. The destructor closes the device, but the notes and loaded samples outlive
 * the instance.
 */
#include "platform/audio/Audio.h"

#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/SoundLibrary.h"
#include "platform/base/Trace.h"

namespace gorvane {
namespace {

constexpr int VOICE_COUNT = 24;
constexpr int BUFFER_FRAMES = 1024;
/// Long enough that stopping does not click.
constexpr int FADE_OUT_MS = 120;
constexpr std::size_t MOST_REMEMBERED = 256;

struct LoadedSound {
    std::string samples;
    Mix_Chunk chunk{};
};

struct State {
    bool open = false;
    int playbacks_started = 0;
    // The playback last started on each voice. Numbers begin at 1, so the initial 0 matches no
    // playback.
    std::array<Playback, VOICE_COUNT> voices{};
    std::map<std::string, LoadedSound> loaded;
    std::deque<std::string> played;
    std::map<Playback, std::string> loops;
};

State& state() {
    static State state;
    return state;
}

Mix_Chunk& chunkOf(const Sound& sound) {
    const auto [entry, is_new] = state().loaded.try_emplace(sound.class_name);
    auto& [samples, chunk] = entry->second;
    // The chunk points into samples, which works because map entries stay where they are. Later
    // sounds of the same class reuse the entry, even if the first read came back empty.
    if (is_new) {
        samples = SoundLibrary::samplesOf(sound);
        chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                 .alen = static_cast<Uint32>(samples.size()),
                 .volume = MIX_MAX_VOLUME};
    }
    return chunk;
}

Playback start(const Sound& sound, int repeats) {
    State& s = state();
    const Playback playback{++s.playbacks_started};
    s.played.push_back(sound.class_name);
    if (s.played.size() > MOST_REMEMBERED) s.played.pop_front();
    if (!s.open) return playback;

    // -1 asks for any free voice. When all 24 are busy the result is negative, and the sound is
    // noted but not heard.
    const int voice = Mix_PlayChannel(-1, &chunkOf(sound), repeats);
    if (voice >= 0) s.voices.at(voice) = playback;
    return playback;
}

}  // namespace

Audio::Audio() {
    // On a machine without a sound card the drivers fill the terminal with their own complaints.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    // The last 0 allows no change of format, so SDL converts for the hardware and library bytes
    // can be played as they are.
    state().open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_S16LSB, Sound::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0;
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);

    if (state().open) {
        Mix_AllocateChannels(VOICE_COUNT);
    } else {
        // Without a device nothing would ever be heard, yet SDL's sound drivers go on watching for devices on a
        // thread of their own, ten times a second, for as long as the subsystem stays up.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        trace("No sound device could be opened, so the game plays in silence.");
    }
}

Audio::~Audio() {
    if (!state().open) return;
    Mix_CloseAudio();
    state().open = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Playback Audio::play(const Sound& sound) {
    return start(sound, 0);
}

Playback Audio::loop(const Sound& sound) {
    constexpr int ENDLESSLY = -1;
    const Playback playback = start(sound, ENDLESSLY);
    state().loops[playback] = sound.class_name;
    return playback;
}

void Audio::stop(Playback playback) {
    // Comes before the check for a device, since loops started in silence are listed too and reset
    // waits for the list to empty.
    state().loops.erase(playback);
    if (!state().open) return;
    for (int voice = 0; voice < VOICE_COUNT; ++voice) {
        // A voice keeps its number after its sound ends, until another start overwrites it; fading
        // an idle voice does nothing.
        if (state().voices[voice] == playback) Mix_FadeOutChannel(voice, FADE_OUT_MS);
    }
}

const std::deque<std::string>& Audio::played() {
    return state().played;
}

std::vector<std::string> Audio::looping() {
    std::vector<std::string> names;
    for (const auto& [playback, name] : state().loops) names.push_back(name);
    return names;
}

void Audio::reset() {
    while (!state().loops.empty()) stop(state().loops.begin()->first);
    state().played.clear();
}

}  // namespace gorvane
