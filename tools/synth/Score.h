#pragma once

#include <string>
#include <vector>

namespace synth {

struct Note {
    /// In seconds.
    double start = 0;
    double length = 0;
    /// In hertz, at its start and at its end.
    double pitch = 0;
    double end_pitch = 0;
    double strength = 1;
};

struct Voice {
    std::string instrument;
    double gain = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    std::vector<Note> notes;
};

/// One sound, as written down in assets/sounds; the README there explains the notation.
struct Score {
    /// Throws, naming the file and the line, on what it cannot understand.
    static std::vector<Score> read(const std::string& path);

    std::string class_name;
    /// In seconds; 0 for a sound that is played once.
    double loop_length = 0;
    /// How much of the hall's echo is heard.
    double room = 0.15;
    /// The loudness of its loudest moment, in decibels below full scale.
    double level = -18;
    std::vector<Voice> voices;
};

}  // namespace synth
