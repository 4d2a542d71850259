/*
 * Lets an address through by its scheme, encodes it, and hands it to SDL or, without a window,
 * adds it to a list.
 */
#include "platform/services/Desktop.h"

#include <SDL.h>

#include "platform/base/Renew.h"
#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/loop/Application.h"
#include "platform/net/Url.h"

namespace gorvane {
namespace {

std::vector<std::string> opened_addresses;

}  // namespace

void Desktop::open(std::string_view address) {
    const std::string scheme = Url::scheme(address);
    // A refused address ends here with a trace, so it does not appear in `opened` either.
    if (!Url::isWeb(address) && scheme != "mailto" && scheme != "market") {
        return trace("An address was not opened, as it leads neither to the web, a store nor a mailbox.");
    }
    const std::string encoded = Url::encodeStrays(address);
    // The encoded form is noted, the same text that SDL would be given.
    if (!Application::hasWindow()) return opened_addresses.push_back(encoded);
    if (SDL_OpenURL(encoded.c_str()) != 0) trace(cat("An address could not be opened: ", SDL_GetError()));
}

void Desktop::copyToClipboard(const std::string& text) {
    if (Application::hasWindow()) SDL_SetClipboardText(validUtf8(text).c_str());
}

const std::vector<std::string>& Desktop::opened() {
    return opened_addresses;
}

// Empties the list, which otherwise grows for the whole run.
void Desktop::reset() {
    renew(opened_addresses);
}

}  // namespace gorvane
