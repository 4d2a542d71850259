#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "drive/Driver.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

/// Exactly that many numbers, or none.
std::vector<double> numbersIn(const std::string& text, std::size_t count) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (double number = 0; words >> number;) numbers.push_back(number);
    // Reading must have stopped at the end of the text and not at a word. For a count of 2, "10
    // 20" passes, while "10 x" and "10 20 30" give none.
    return words.eof() && numbers.size() == count ? numbers : std::vector<double>();
}

std::string run(Driver& driver, const std::string& command, const std::string& rest) {
    const auto numbers = [&](std::size_t count) {
        std::vector<double> read = numbersIn(rest, count);
        if (read.empty()) throw std::runtime_error(cat(command, " needs ", count, count > 1 ? " numbers" : " number"));
        return read;
    };
    if (command == "dump") return driver.dump();
    if (command == "tap") {
        // Two numbers are a point and anything else is a target: "tap 360 640" against "tap
        // row2/btn_buy".
        const std::vector<double> at = numbersIn(rest, 2);
        at.empty() ? driver.tap(rest) : driver.tap({at[0], at[1]});
    } else if (command == "drag") {
        const std::vector<double> way = numbers(4);
        driver.drag({way[0], way[1]}, {way[2], way[3]});
    } else if (command == "type") {
        driver.type(rest);
    } else if (command == "back") {
        driver.back();
    } else if (command == "frames") {
        driver.frames(toInt(numbers(1)[0]));
    } else if (command == "settle") {
        driver.settle();
    } else if (command == "expect") {
        driver.expect(rest);
    } else if (command == "shot") {
        // "shot FILE" at the stage's own size, or "shot FILE SCALE" as a window of that scale would show it.
        const std::size_t blank = rest.rfind(' ');
        // Only a last word that is a number is a scale: "a.png 2" is a.png at 2, while "my
        // picture.png" is a file name with a blank in it.
        const std::vector<double> scale =
            blank == std::string::npos ? std::vector<double>() : numbersIn(rest.substr(blank + 1), 1);
        if (!scale.empty() && !(scale[0] >= 0.1 && scale[0] <= 4)) {
            throw std::runtime_error("shot takes a scale from 0.1 to 4");
        }
        scale.empty() ? driver.shot(rest) : driver.shot(rest.substr(0, blank), scale[0]);
    } else if (command == "monkey") {
        driver.monkey(toInt(numbers(2)[0]), toInt(numbers(2)[1]));
    } else {
        throw std::runtime_error(cat("no command \"", command, "\""));
    }
    return "ok";
}

/// True when every command succeeded.
bool play(Driver& driver, std::istream& script) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        // Without a blank this is the line's length, and the rest comes out empty: for "back" both
        // cuts are made at 4.
        const std::size_t blank = std::min(line.find(' '), line.size());
        try {
            // Flushed after each answer, so that a program feeding commands through a pipe can
            // wait for it.
            std::cout << run(driver, line.substr(0, blank), line.substr(std::min(blank + 1, line.size()))) << std::endl;
        } catch (...) {
            std::cout << "error: " << whatWasThrown() << std::endl;
            succeeded = false;
        }
    }
    return succeeded;
}

int drive(int argc, char** argv) {
    DriverOptions options;
    std::string script_path;
    CommandLine command_line("Plays Gorvane without a window: one command a line, from SCRIPT or standard input.");
    options.launch.addTo(command_line);
    command_line.add(options.account, {"--account", "NAME", "The stand-in's saved game", {"new", "veteran"}});
    command_line.add(script_path, {"script", "SCRIPT", "A file of commands"});
    if (!command_line.parse(argc, argv)) return 0;

    std::ifstream script(script_path);
    // No path means standard input; the unopened stream is then of no concern.
    if (!script_path.empty() && !script) throw std::runtime_error(cat("The script ", script_path, " cannot be read."));
    // Each picture is also drawn as if something had changed, and must come out the same when nothing said so.
    Renderer::checkUntracked([](const std::string& what) { Loop::fault(what); });
    Driver driver(options);
    bool succeeded = play(driver, script_path.empty() ? std::cin : script);
    for (const std::string& error :
         options.launch.server.empty() ? driver.server().errors() : std::vector<std::string>()) {
        std::cerr << "[Stand-in] " << error << '\n';
        succeeded = false;
    }
    return succeeded && Loop::faults().empty() ? 0 : 1;
}

}  // namespace
}  // namespace gorvane

int main(int argc, char** argv) {
    // Catches what fails outside the commands, such as an unreadable script or a client that
    // cannot start.
    try {
        return gorvane::drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
