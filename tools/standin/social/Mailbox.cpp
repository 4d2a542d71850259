/*
 * Adds letters to the player's mailbox, stamped with an id and the current time, and finds the
 * display name behind a reward token.
 */
#include "standin/social/Mailbox.h"

#include <string>
#include <utility>

#include "standin/core/Text.h"

namespace standin {

Mail& deliverMail(Context& ctx, std::string sender, std::string title, std::string body, std::string reward) {
    return ctx.section<Mailbox>().mails.emplace_back(
        Mail{ctx.nextId(), std::move(sender), std::move(title), std::move(body), std::move(reward), ctx.now});
}

std::string rewardName(const std::string& token) {
    if (!token.starts_with('h') && !token.starts_with('e')) return "";
    // "h12" names row 12 of "hero".
    return World::get(token[0] == 'h' ? "hero" : "equip", toInt(token.substr(1))).text("name");
}

}  // namespace standin
