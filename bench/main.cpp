// Prints what drawing costs, as a Markdown table. A "copy" is the time of copying one frame, measured in the same run.
// Fails when a figure is above its limit.
//
// usage: gorvane-bench [MINUTES]  (how long the town is left alone before a minute of it is measured again; 10 by
// default)

#include <iostream>
#include <string>
#include <string_view>

#include "Measure.h"
#include "platform/base/Trace.h"
#include "platform/loop/Loop.h"

int main(int argc, char** argv) try {
    using namespace gorvane;
    constexpr double MINUTES_ALONE = 10;
    const double minutes = argc > 1 ? std::stod(argv[1]) : MINUTES_ALONE;
    if (!(minutes >= 2)) throw std::invalid_argument("The town is left alone for two minutes at least.");
    redirectTrace([](std::string_view) {});
    std::cout << "| what | measured | limit |\n|---|---|---|\n";
    measureGame();
    measureScene();
    measureIdle(minutes);
    for (const std::string& fault : Loop::faults()) std::cerr << fault << '\n';
    for (const std::string& what : missedLimits()) std::cerr << "Above its limit: " << what << '\n';
    return Loop::faults().empty() && missedLimits().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
