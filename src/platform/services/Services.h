#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gorvane {

class KeyValueStore;

/// Which form the device's services take, for the run. Either way every request gets an answer.
class Services {
public:
    /// Puts the stand-ins back as a new process has them: how they answer, what they were told and remember, and the
    /// registrations on their signals.
    static void reset();
    enum class Form {
        /// Each says that it is not available.
        none,
        /// Stand-ins that need no account and take no money.
        local,
    };
    enum class Outcome { success, cancel, failure };

    /// How the stand-ins answer.
    struct Behaviour {
        Outcome purchase = Outcome::success;
        Outcome portal_login = Outcome::success;
        bool portal_account_is_elsewhere = false;
        bool games_sign_in_succeeds = true;
        std::string games_player_name = "Player";
        bool push_permitted = true;
        /// What the native identity getters give, by function name. A desktop has no such ids.
        std::map<std::string, std::string> identity;
    };

    /// What the stand-ins have been told.
    struct Record {
        std::set<std::string> achievements;
        std::map<std::string, std::string> offer_wall_user;
        std::vector<std::string> tracked_purchases;
        std::vector<std::string> placements_shown;
    };

    static inline Form form = Form::none;
    static bool local() { return form == Form::local; }

    static Behaviour& behaviour();
    static Record& record();

    /// What the stand-ins remember between runs.
    static KeyValueStore& memory();
    static std::string newId();
    /// An id that is made on first need and then remembered under the key.
    static std::string lastingId(const std::string& key);
};

}  // namespace gorvane
