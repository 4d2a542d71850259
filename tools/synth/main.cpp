// Plays the scores into a sound library.
// usage: gorvane-synth LIBRARY SCORE...
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "platform/audio/SoundLibrary.h"
#include "synth/Mixer.h"

// Mixes every score in memory and writes the library only at the end, so a bad score leaves an
// existing file untouched. After the signature line, each sound has a line with its class name and
// byte count, then exactly that many raw bytes. Any exception ends in exit code 1.
int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("name the library to write, then the scores");
    std::string library = std::string(gorvane::SoundLibrary::SIGNATURE) + "\n";
    for (const char* path : std::span(argv + 2, argv + argc)) {
        for (const synth::Score& score : synth::Score::read(path)) {
            const std::string samples = synth::mix(score);
            library += score.class_name + " " + std::to_string(samples.size()) + "\n" + samples;
        }
    }
    std::ofstream file(argv[1], std::ios::binary);
    if (!(file << library << std::flush)) throw std::runtime_error(std::string(argv[1]) + " cannot be written");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "synth: error: " << error.what() << "\n";
    return 1;
}
