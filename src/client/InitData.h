#pragma once

#include <string>

namespace gorvane {

/// The launch record: who the device is, which edition runs and where its servers are.
struct InitData {
    /// The device's id, which is the account's credential, and the device's account name.
    std::string uid1;
    std::string uid2;
    std::string version;
    std::string provider;
    std::string build;
    std::string xml_url;
    std::string res_url;
    /// Empty: the asset libraries lie beside the application.
    std::string library_url;
    /// Empty: there is no server list to ask first.
    std::string pre_login_url;
    bool debug = false;

    /// True for the providers whose links open in the in-app web view.
    bool mobile() const;
};

}  // namespace gorvane
