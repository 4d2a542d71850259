#include "client/LaunchOptions.h"

#include "platform/base/CommandLine.h"

namespace gorvane {

void LaunchOptions::addTo(CommandLine& command_line) {
    command_line.add(server, {"--server", "URL", "The root address under which game/ and resource/ lie"});
    command_line.add(lang, {"--lang", "", "The language", {"en", "ko"}});
    command_line.add(provider, {"--provider", "NAME", "The store that this copy came from"});
    command_line.add(pre_login, {"--pre-login", "URL", "A server list to ask before logging in"});
    command_line.add(services, {"--services", "", "Stand-ins for sign-in, store, push and offers", {"none", "local"}});
    command_line.add(data_dir, {"--data", "DIR", "Where the device id, the options and the picture cache are kept"});
    command_line.add(config, {"--config", "FILE", "Keys, link addresses and achievement ids, as JSON"});
}

}  // namespace gorvane
