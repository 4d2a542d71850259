#pragma once

#include <list>
#include <string>

#include "standin/core/Context.h"

namespace standin {

/// A letter with at most one reward token.
struct Mail {
    int id = 0;
    std::string sender, title, body, reward;
    double sent_at = 0;
    bool read = false, claimed = false;

    bool hasUnclaimed() const { return !reward.empty() && !claimed; }

    STANDIN_SAVED(Mail, id, sender, title, body, reward, sent_at, read, claimed)
};

/// The player's letters, oldest first.
struct Mailbox {
    static constexpr const char* KEY = "mailbox";

    std::list<Mail> mails;

    STANDIN_SAVED(Mailbox, mails)
};

/// Who signs the game's own letters.
constexpr const char* HERALD = "Hermes";

Mail& deliverMail(Context& ctx, std::string sender, std::string title, std::string body, std::string reward = {});
/// The name of the hero or equipment that a reward token gives; "" for other kinds.
std::string rewardName(const std::string& token);

}  // namespace standin
