/*
 * Turns a score into the bytes of a 16-bit stereo recording. Each voice's notes are rendered and
 * summed into two float buffers of equal length, which then pass through rumble removal, echo,
 * loop folding or end trimming, and levelling before they are encoded. The stages change the
 * buffers in place and depend on their order: the echo needs spare room at the end, and the level
 * is measured on what will really be heard.
 */
#include "synth/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "synth/Instruments.h"

namespace synth {
namespace {

using Stereo = std::array<Samples, 2>;

constexpr double ECHO_SECONDS = 1.5;
constexpr double HIGHEST_PEAK = 0.8;
constexpr double INAUDIBLE = 0.0015;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

void resize(Stereo& sound, std::size_t size) {
    for (Samples& side : sound) side.resize(size);
}

void addVoice(Stereo& sound, const Voice& voice) {
    // The pan becomes an angle from 0 to a quarter turn, so the squares of the two gains add up to
    // the same power everywhere. In the middle, both sides get about 0.71 of the voice's gain.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const std::array gains{voice.gain * std::cos(angle), voice.gain * std::sin(angle)};
    for (const Note& note : voice.notes) {
        const Samples samples = playNote(voice.instrument, note);
        const std::size_t start = samplesIn(note.start);
        // Notes may overlap or end out of order, so the buffers only ever grow here, and new
        // samples start at zero.
        resize(sound, std::max(sound[0].size(), start + samples.size()));
        for (std::size_t side = 0; side < 2; ++side) {
            const auto gain = static_cast<float>(gains[side] * note.strength);
            for (std::size_t i = 0; i < samples.size(); ++i) sound[side][start + i] += gain * samples[i];
        }
    }
}

/// Low drums leave an offset, which the echo would pile up.
void removeRumble(Samples& sound) {
    constexpr auto FOLLOWING = static_cast<float>(2 * std::numbers::pi * 25 / RATE);
    float rumble = 0;
    for (float& sample : sound) {
        // A slow average follows whatever lies below about 25 Hz; subtracting it leaves the rest
        // nearly untouched.
        rumble += FOLLOWING * (sample - rumble);
        sample -= rumble;
    }
}

/// Dull echoes between several pairs of walls, then smeared by all-passes. `spread` sets the two sides apart.
void addEcho(Samples& sound, double room, std::size_t spread) {
    Samples echo(sound.size());
    for (const std::size_t wall : {1201, 1433, 1607, 1811, 2003, 2213}) {
        Samples line(wall + spread);
        // A longer line repeats less often, so it must lose more on each pass for all of them to
        // fade to a thousandth in ECHO_SECONDS.
        const auto feedback = static_cast<float>(std::pow(0.001, line.size() / (ECHO_SECONDS * RATE)));
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < sound.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            dulled += 0.55F * (line[at] - dulled);
            echo[i] += dulled;
            line[at] = sound[i] + feedback * dulled;
        }
    }
    for (const std::size_t delay : {523, 347, 113}) {
        Samples line(delay + spread);
        for (std::size_t i = 0, at = 0; i < echo.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // An all-pass smears the echoes in time without favouring any pitch, which holds only
            // while both factors are the same 0.6.
            const float fed = echo[i] + 0.6F * line[at];
            echo[i] = line[at] - 0.6F * fed;
            line[at] = fed;
        }
    }
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += static_cast<float>(room * 0.3) * echo[i];
}

/// What rings on past the end is heard over the beginning, so that the loop has no seam.
void closeLoop(Stereo& sound, std::size_t length) {
    for (Samples& side : sound) {
        // With a length of 10, sample 23 is added to sample 3, so even a tail longer than the loop
        // folds in completely.
        for (std::size_t i = length; i < side.size(); ++i) side[i % length] += side[i];
    }
    resize(sound, length);
}

/// The root mean square of the loudest fifth of a second.
double loudnessOf(const Stereo& sound) {
    const std::size_t window = samplesIn(0.2);
    const auto power = [&](std::size_t i) { return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2; };
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        sum += power(i);
        // Dropping the sample that leaves the window keeps a running sum. A sound shorter than the
        // window is still divided by the whole window, and so counts as quieter.
        if (i >= window) sum -= power(i - window);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / window);
}

void setLevel(Stereo& sound, double decibels) {
    float peak = 0;
    for (const Samples& side : sound) {
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    // Silence has no loudness to divide by.
    if (peak == 0) return;
    // The peak limit wins over the wanted level: with loudness 0.05 and peak 0.5, -18 decibels
    // asks for a gain of 2.5, but 1.6 is used.
    const double gain = std::min(std::pow(10, decibels / 20) / loudnessOf(sound), HIGHEST_PEAK / peak);
    for (Samples& side : sound) {
        for (float& sample : side) sample *= static_cast<float>(gain);
    }
}

void dropSilentEnd(Stereo& sound) {
    std::size_t end = sound[0].size();
    while (end > 1 && std::abs(sound[0][end - 1]) + std::abs(sound[1][end - 1]) < INAUDIBLE) --end;
    resize(sound, end);
}

std::string encode(const Stereo& sound) {
    std::string bytes;
    bytes.reserve(4 * sound[0].size());
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        for (const Samples& side : sound) {
            const auto sample = static_cast<int>(side[i] * 32767);
            // Low byte first, left before right: 0.5 becomes 16383, written as FF 3F in
            // hexadecimal.
            bytes += static_cast<char>(sample & 255);
            bytes += static_cast<char>(sample >> 8);
        }
    }
    return bytes;
}

}  // namespace

std::string mix(const Score& score) {
    Stereo sound;
    for (const Voice& voice : score.voices) addVoice(sound, voice);
    // Room for the echo to die away after the last note.
    resize(sound, sound[0].size() + samplesIn(ECHO_SECONDS));
    for (Samples& side : sound) removeRumble(side);
    addEcho(sound[0], score.room, 0);
    addEcho(sound[1], score.room, 37);
    if (score.loop_length > 0) closeLoop(sound, samplesIn(score.loop_length));
    setLevel(sound, score.level);
    // This follows setLevel because INAUDIBLE is meant for the final level. A loop keeps its
    // silence, as trimming would change its period.
    if (score.loop_length == 0) dropSilentEnd(sound);
    return encode(sound);
}

}  // namespace synth
