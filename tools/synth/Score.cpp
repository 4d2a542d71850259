/*
 * Reads the text notation of scores into Score objects, line by line. A "sound" line opens a
 * score, a "voice" line opens a voice in the latest score, and other lines add steps to the latest
 * voice. The reader keeps its position between lines, so a voice's music may run over several of
 * them. Blank lines and lines that start with "#" are skipped, and any error stops the reading.
 */
#include "synth/Score.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace synth {
namespace {

constexpr double ACCENTED = 1.5;
constexpr double SOFT = 0.55;

/// "A4", "F#3" or "Bb2" in hertz.
double pitchOf(const std::string& name) {
    // The spaces stand for the black keys, so the index is the semitone above C: "A4" gives 9 + 48
    // = 57, concert A. An empty name looks for "?", which is not there, and is refused before its
    // last character is read.
    const auto letter = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    const std::string sign = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    if (letter == std::string_view::npos || !(sign.empty() || sign == "#" || sign == "b") ||
        !std::isdigit(name.back())) {
        throw std::runtime_error("\"" + name + "\" is no note");
    }
    const int semitone = static_cast<int>(letter) + (sign == "#") - (sign == "b") + 12 * (name.back() - '0');
    constexpr int CONCERT_A = 57;
    return 440 * std::exp2((semitone - CONCERT_A) / 12.0);
}

/// Reads the rest of a line, "name=number ...", into the places that the names stand for.
void readSettings(std::istream& words, const std::map<std::string, double*>& places) {
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        const auto place = places.find(word.substr(0, equals));
        if (equals == std::string::npos || place == places.end()) throw std::runtime_error("what is \"" + word + "\"?");
        *place->second = std::stod(word.substr(equals + 1));
    }
}

class Reader {
public:
    void readLine(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.starts_with('#')) return;
        if (word == "sound") return beginSound(words);
        if (scores.empty()) throw std::runtime_error("no sound has begun");
        if (word == "voice") return beginVoice(words);
        if (scores.back().voices.empty()) throw std::runtime_error("no voice has begun");

        std::vector<std::string> steps;
        do {
            steps.push_back(word);
        } while (words >> word);
        // A last word such as "x3" plays the line's steps three times, bar lines included; it
        // applies to this line only.
        const int times = steps.back().starts_with('x') ? std::stoi(steps.back().substr(1)) : 1;
        if (steps.back().starts_with('x')) steps.pop_back();
        for (int time = 0; time < times; ++time) {
            for (const std::string& step : steps) readStep(step);
        }
    }

    std::vector<Score> scores;

private:
    void beginSound(std::istream& words) {
        Score& score = scores.emplace_back();
        words >> score.class_name;
        double loop_steps = 0;
        step_ms_ = 100;
        readSettings(words,
                     {{"step", &step_ms_}, {"loop", &loop_steps}, {"room", &score.room}, {"level", &score.level}});
        // Converted only after all settings are read, so "step" and "loop" may come in either
        // order: 16 steps of 125 ms make 2 seconds.
        score.loop_length = loop_steps * step_ms_ / 1000;
    }

    void beginVoice(std::istream& words) {
        Voice& voice = scores.back().voices.emplace_back();
        words >> voice.instrument;
        readSettings(words, {{"gain", &voice.gain}, {"pan", &voice.pan}});
        // Each voice starts again at the beginning of the sound and sets its own bar length, so
        // voices play together.
        position_ = bar_length_ = 0;
        sounding_ = 0;
    }

    void readStep(std::string step) {
        // A bar line takes no time, so it returns before the position moves on.
        if (step == "|") return endBar();
        std::vector<Note>& notes = scores.back().voices.back().notes;
        // Holding lengthens every note of the last chord by one step. After a rest there is
        // nothing to hold, and "-" is just more silence.
        if (step == "-") {
            for (auto note = notes.end() - sounding_; note != notes.end(); ++note) note->length += step_ms_ / 1000;
        } else {
            sounding_ = 0;
            if (step != ".") readChord(std::move(step), notes);
        }
        ++position_;
    }

    void readChord(std::string chord, std::vector<Note>& notes) {
        constexpr double STRUM_SECONDS = 0.014;
        // The mark comes after the whole chord and applies to all its notes: "C4+E4!" accents
        // both.
        const double strength = chord.back() == '!' ? ACCENTED : chord.back() == '?' ? SOFT : 1;
        if (strength != 1) chord.pop_back();
        std::istringstream names(chord);
        // The count of notes so far also spaces the strum, so the third note starts 28 ms after
        // the first. It must be zero on entry.
        for (std::string name; std::getline(names, name, '+'); ++sounding_) {
            const auto glide = name.find('>');
            const double pitch = pitchOf(name.substr(0, glide));
            notes.push_back({position_ * step_ms_ / 1000 + sounding_ * STRUM_SECONDS, step_ms_ / 1000, pitch,
                             glide == std::string::npos ? pitch : pitchOf(name.substr(glide + 1)), strength});
        }
    }

    void endBar() {
        if (bar_length_ == 0) bar_length_ = position_;
        // Counted from the voice's start: if the first bar line comes after 8 steps, one at 16
        // passes and one at 12 throws.
        if (position_ == 0 || position_ % bar_length_ != 0) {
            throw std::runtime_error("a bar is not as long as the first");
        }
    }

    double step_ms_ = 0;
    int position_ = 0;
    int bar_length_ = 0;
    /// How many of the voice's last notes a "-" would hold.
    int sounding_ = 0;
};

}  // namespace

std::vector<Score> Score::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + " cannot be read");
    Reader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(file, line);) {
            // Counted before the line is parsed, so that an error names the line that caused it.
            ++number;
            reader.readLine(line);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
    }
    return reader.scores;
}

}  // namespace synth
