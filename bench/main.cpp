// Prints what drawing costs, as a Markdown table. A "copy" is the time of copying one frame, measured in the same run.
// Fails when a figure is above its limit.

#include <iostream>
#include <string_view>

#include "Measure.h"
#include "platform/base/Trace.h"
#include "platform/loop/Loop.h"
#include "platform/window/KeepSdlOut.h"

int main() try {
    // Before any thread starts, as it changes the environment for a moment.
    gorvane::keepSdlInputMethodOut();
    using namespace gorvane;
    redirectTrace([](std::string_view) {});
    std::cout << "| what | measured | limit |\n|---|---|---|\n";
    measureGame();
    measureScene();
    for (const std::string& fault : Loop::faults()) std::cerr << fault << '\n';
    for (const std::string& what : missedLimits()) std::cerr << "Above its limit: " << what << '\n';
    return Loop::faults().empty() && missedLimits().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
