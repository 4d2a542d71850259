/*
 * Indexes library files by class name without keeping the samples: load records where each
 * recording lies, find looks it up, and samplesOf later opens the file again for the bytes
 * themselves.
 */
#include "platform/audio/SoundLibrary.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

std::map<std::string, Sound> sounds;

}  // namespace

bool SoundLibrary::load(const std::string& path) {
    std::error_code error;
    const auto file_size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (error || !std::getline(file, line) || line != SIGNATURE) return false;

    std::vector<Sound> found;
    while (std::getline(file, line)) {
        const std::vector<std::string> fields = split(line, ' ');
        const int bytes = fields.size() == 2 ? toInt(fields[1]) : 0;
        const std::streamoff offset = file.tellg();
        // After the 17-byte signature line and a line "Ding 400", newlines included, the samples
        // start at 26 and the file must hold at least 426 bytes.
        if (bytes <= 0 || offset < 0 || static_cast<std::uintmax_t>(offset + bytes) > file_size) return false;
        found.push_back({fields[0], path, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(bytes)});
        file.seekg(bytes, std::ios::cur);
    }
    // A class already known is overwritten in place, so pointers that find gave earlier stay valid
    // and show the new recording.
    for (const Sound& sound : found) sounds[sound.class_name] = sound;
    return true;
}

const Sound* SoundLibrary::find(const std::string& class_name) {
    const auto entry = sounds.find(class_name);
    return entry == sounds.end() ? nullptr : &entry->second;
}

std::string SoundLibrary::samplesOf(const Sound& sound) {
    std::ifstream file(sound.file, std::ios::binary);
    std::string samples(sound.bytes, '\0');
    return file.seekg(sound.offset).read(samples.data(), sound.bytes) ? samples : "";
}

}  // namespace gorvane
