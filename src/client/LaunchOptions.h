#pragma once

#include <string>

namespace gorvane {

class CommandLine;

/// What the command line says.
struct LaunchOptions {
    /// The root address under which "game/" and "resource/" lie.
    std::string server;
    std::string lang = "en";
    /// Empty: the edition's own.
    std::string provider;
    /// The address of a server list to ask first, if any.
    std::string pre_login;
    /// "none", or "local" for stand-ins of the device's services.
    std::string services = "none";
    /// Empty: nothing is kept past the run.
    std::string data_dir;
    /// A file of settings that replace the shipped ones, if any.
    std::string config;

    /// Has the command line fill in these options when it is parsed.
    void addTo(CommandLine& command_line);
};

}  // namespace gorvane
