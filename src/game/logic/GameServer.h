#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace gorvane {

/// The requests of the login and the account, and the values that their answers leave for the run.
class GameServer {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline std::string update_link;
    static inline std::string notice_page;
    static inline std::string event_page_raw;
    static inline std::string event_page;
    static inline int server_group = 0;
    static inline int server_seq = 0;
    static inline bool is_platform = true;
    static inline std::string server_afreeca_id;
    static inline std::string client_afreeca_id;
    static inline bool google_is_login = false;

    /// Takes the game and resource addresses from the server list at `url`. `done` runs only for an open server.
    static void preLogin(const std::string& url, Callback<> done);

    /// `done` runs once the asset libraries and the reference pages are in; for a client that is too old, `outdated`
    /// runs instead.
    static void deviceLogin2(Callback<> done, Callback<> outdated);
    static void deviceLogin(Callback<> done, Callback<> outdated);
    static void libraryCompleted();

    /// `done` runs once the first quest list has arrived. `user_data` is what the games service's sign-in gave.
    static void userLogin2(Callback<> done, const std::optional<std::string>& user_data = {});
    static void userLogin(Callback<> done);
    static void questCompleted();
    /// Tells the player that a step of the login got no answer.
    static void loginFailed(const std::string& why);

    /// Whether a client of the first version may play on a server that asks for the second.
    static bool checkVersion(std::string_view client, std::string_view server);
    static void tryUpdateLink();

    static void chkUserName(const std::string& name);
    static void doRegister(const std::string& name, int god_type);
    static void updateName(const std::string& name);

    /// Leaves the portal account and ends the run.
    static void gotoLogout();
    /// Deletes the account and ends the run.
    static void unregister();

    /// Shows a last notice: the run ends however it is closed.
    static void endRunWith(const std::string& notice);
};

}  // namespace gorvane
