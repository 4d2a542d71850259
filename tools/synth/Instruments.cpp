#include "synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace synth {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

class Noise {
public:
    explicit Noise(const Note& note) : state_(static_cast<std::uint32_t>(note.start * 7919 + note.pitch * 104729)) {}

    /// From -1 to 1.
    double next() {
        state_ = state_ * 1664525 + 1013904223;
        return state_ / 2147483648.0 - 1;
    }

private:
    std::uint32_t state_;
};

/// A band-pass filter that stays stable while its centre moves.
class Band {
public:
    double pass(double input, double hertz, double sharpness) {
        const double g = std::tan(TURN / 2 * std::min(hertz / RATE, 0.45));
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / sharpness));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        return band / sharpness;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// Rises smoothly from 0 to 1 as `x` does.
double ramp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double pitchAt(const Note& note, double t) {
    if (note.end_pitch == note.pitch) return note.pitch;
    return note.pitch * std::pow(note.end_pitch / note.pitch, std::min(t / note.length, 1.0));
}

/// Takes `wave(time)` for that many seconds, with both ends softened so that they do not click.
Samples record(double seconds, auto wave) {
    Samples samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        samples[i] = static_cast<float>(wave(t) * ramp(t / 0.001) * ramp((seconds - t) / (seconds / 5)));
    }
    return samples;
}

/// A gut string: its plucked shape travels round a delay line, losing its edge on each pass.
Samples lyre(const Note& note) {
    constexpr double PLUCKED_AT = 0.19;
    const double ring = std::clamp(1.9 * std::sqrt(220 / note.pitch), 0.7, 2.6);
    // The averaging delays by half a sample; an all-pass makes up what the line's whole samples leave of the period.
    const double period = RATE / note.pitch - 0.5;
    const auto length = static_cast<std::size_t>(period - 0.1);
    const double all_pass = (1 - (period - length)) / (1 + (period - length));
    const double loss = std::pow(0.01, 1 / (ring * note.pitch));

    Noise noise(note);
    std::vector<double> string(length);
    double roughness = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length;
        roughness += 0.3 * (noise.next() - roughness);
        string[i] = 1.3 * std::min(x / PLUCKED_AT, (1 - x) / (1 - PLUCKED_AT)) + 0.35 * roughness;
    }
    const double offset = std::reduce(string.begin(), string.end()) / length;
    for (double& point : string) point -= offset;

    return record(ring, [&, at = std::size_t{0}, last = 0.0, last_mean = 0.0, tuned = 0.0](double) mutable {
        const double out = string[at];
        const double mean = loss * (out + last) / 2;
        string[at] = tuned = all_pass * (mean - tuned) + last_mean;
        last = out;
        last_mean = mean;
        at = (at + 1) % length;
        return out;
    });
}

/// A column of air. Its upper harmonics come in as the breath builds, and a vibrato after a moment.
Samples blown(const Note& note, std::initializer_list<double> harmonics, double breathiness, double attack) {
    constexpr double RELEASE = 0.09;
    Noise noise(note);
    Band breath;
    return record(note.length + RELEASE, [&, phase = 0.0](double t) mutable {
        const double vibrato = 0.005 * ramp((t - 0.18) / 0.35) * std::sin(TURN * 5.2 * t);
        const double pitch = pitchAt(note, t) * (1 + vibrato - 0.012 * (1 - ramp(t / 0.05)));
        const double pressure = ramp(t / attack) * ramp((note.length + RELEASE - t) / (RELEASE + 0.03));
        phase += TURN * pitch / RATE;

        const double twice_cosine = 2 * std::cos(phase);
        double tone = 0, below = 0, harmonic = std::sin(phase), presence = 1;
        for (const double weight : harmonics) {
            tone += weight * presence * harmonic;
            below = std::exchange(harmonic, twice_cosine * harmonic - below);
            presence *= 0.6 + 0.4 * pressure;
        }
        const double air = breath.pass(noise.next(), 2 * pitch, 2) * (1 + 2 * (1 - ramp(t / 0.08)));
        return 0.4 * pressure * (1 + 14 * vibrato) * (tone + breathiness * air);
    });
}

struct Mode {
    double ratio;
    double weight;
    /// Seconds in which it falls to a hundredth.
    double ring;
};

/// A body that rings in its own modes, the longest first, after the noise of the blow. A skin starts `tension` sharp.
Samples struck(const Note& note, std::initializer_list<Mode> modes, double blow, double tension = 0) {
    constexpr double TO_A_HUNDREDTH = -4.6;
    Noise noise(note);
    Band knock;
    return record(modes.begin()->ring, [&, phase = 0.0](double t) mutable {
        const double sudden = std::exp(TO_A_HUNDREDTH * t / 0.06);
        phase += TURN * pitchAt(note, t) * (1 + tension * sudden) / RATE;
        double tone = blow * sudden * knock.pass(noise.next(), std::max(1200.0, 2 * note.pitch), 1);
        for (const auto& [ratio, weight, ring] : modes) {
            const bool audible = t < 1.5 * ring && note.pitch * ratio < 16000;
            if (audible) tone += weight * std::exp(TO_A_HUNDREDTH * t / ring) * std::sin(phase * ratio);
        }
        return 0.6 * tone;
    });
}

/// Noise around the note's pitch, as loud at every pitch, shaped by `envelope(share of its length)`.
Samples rush(const Note& note, double sharpness, auto envelope) {
    Noise noise(note);
    Band band;
    return record(note.length, [&](double t) {
        const double pitch = pitchAt(note, t);
        return 35 * std::sqrt(sharpness / pitch) * envelope(t / note.length) *
               band.pass(noise.next(), pitch, sharpness);
    });
}

}  // namespace

Samples playNote(const std::string& instrument, const Note& note) {
    if (instrument == "lyre") return lyre(note);
    if (instrument == "pipe") return blown(note, {1, 0.16, 0.24, 0.05, 0.05}, 0.35, 0.045);
    if (instrument == "horn") return blown(note, {0.7, 0.62, 0.46, 0.32, 0.2, 0.12, 0.07, 0.04}, 0.2, 0.06);
    if (instrument == "drum") return struck(note, {{1, 1, 0.5}, {1.59, 0.4, 0.25}, {2.3, 0.3, 0.16}}, 1.6, 0.5);
    if (instrument == "wood") return struck(note, {{1, 1, 0.09}, {2.57, 0.4, 0.04}, {4.1, 0.15, 0.02}}, 0.6);
    if (instrument == "bell") {
        return struck(note, {{1, 0.8, 1.2}, {2, 0.2, 0.7}, {2.76, 0.18, 0.4}, {5.4, 0.06, 0.2}}, 0);
    }
    if (instrument == "metal") {
        return struck(note, {{1, 0.5, 0.4}, {1.47, 0.35, 0.3}, {2.09, 0.3, 0.25}, {2.94, 0.2, 0.16}}, 0.5);
    }
    if (instrument == "wind") return rush(note, 3, [](double x) { return ramp(x / 0.7) * ramp((1 - x) / 0.3); });
    if (instrument == "burst") return rush(note, 0.9, [](double x) { return std::exp(-4.5 * x); });
    throw std::runtime_error("there is no instrument \"" + instrument + "\"");
}

}  // namespace synth
