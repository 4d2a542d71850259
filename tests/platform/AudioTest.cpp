/*
 * Makes an Audio where no sound device can be opened and checks, by the thread names under /proc,
 * that SDL has left no thread running.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"

namespace gorvane {
namespace {

/// The names of the process's threads that SDL started.
std::vector<std::string> threadsOfSdl() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("SDL")) names.push_back(name);
    }
    return names;
}

TEST(AudioTest, WithoutASoundDeviceNoThreadWatchesForOne) {
    const Audio audio;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when no device is open; with any other result there is nothing here
    // to check.
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) GTEST_SKIP() << "This machine has a sound device.";
    EXPECT_TRUE(threadsOfSdl().empty()) << threadsOfSdl().front();
}

}  // namespace
}  // namespace gorvane
