/*
 * Reads the options, starts the server, prints its address and then sleeps until SIGINT or SIGTERM
 * arrives. An exception on the way ends the process with one line on the error stream and code 1.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "standin/Server.h"

int main(int argc, char** argv) try {
    standin::Options options;
    options.keep_alive = true;
    CLI::App app{"A stand-in for Gorvane's game, chat and resource servers, on loopback only."};
    app.add_option("--port", options.port, "Port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.data_dir, "Folder of the saved game (default: nothing is saved)");
    app.add_option("--account", options.account, "The account to start with when there is no saved game")
        ->check(CLI::IsMember({"new", "veteran"}));
    // The macro returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const standin::Server server(options);
    // The flush by endl lets a parent process that reads a pipe see the address at once.
    std::cout << server.url() << std::endl;
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "gorvane-standin: " << error.what() << "\n";
    return 1;
}
