/*
 * Prepares the process, reads the launch options and keeps the game object alive while the window
 * runs. The server's address is checked before the window is made. A runtime_error from any of
 * these steps, the game's construction included, ends as one line on stderr and exit code 1.
 */
#include <cstdio>
#include <stdexcept>

#include "game/main/sub/GlobalLive.h"
#include "platform/audio/Audio.h"
#include "platform/base/CommandLine.h"
#include "platform/base/HugePages.h"
#include "platform/net/Url.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/window/KeepSdlOut.h"
#include "platform/window/Window.h"

int main(int argc, char** argv) try {
    using namespace gorvane;
    // Before any thread starts, as they change the environment for a moment.
    restartWithTheHeapInHugePages(argv);
    holdTheCodeInHugePages();
    keepSdlInputMethodOut();

    LaunchOptions options;
    CommandLine command_line("Gorvane, a strategy role-playing game of Greek myth.");
    options.addTo(command_line);
    if (!command_line.parse(argc, argv)) return 0;
    if (!Url::isWeb(options.server)) {
        throw std::runtime_error("Name the game's server with --server and its http:// or https:// address.");
    }
    if (options.data_dir.empty()) options.data_dir = PrivateFiles::usersFolder();

    Window window;
    const Audio audio;
    // Declared after the window and the audio, so it is destroyed before them. The constructor has
    // already started the game when run is called.
    GlobalLive document(options);
    window.run();
    return 0;
} catch (const std::runtime_error& error) {
    std::fprintf(stderr, "gorvane: %s\n", error.what());
    return 1;
}
