#pragma once

#include <string>

namespace gorvane {

/// Brings in the effect clips, the portraits and the sounds at login, and tells `GameServer` when all are there.
class ExternalLibrary {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline bool is_loaded = false;

    /// `library_url` is the folder that holds "resource/", with its closing slash; "" is the application's own.
    static void init(const std::string& library_url);
};

}  // namespace gorvane
