#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quernkit/data/Updater.h"

namespace gorvane {

class Mail;

/// The run's merged copy of the mailbox, and the requests that read, claim, delete and send.
class MailLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// The `mail_type` of letters. The server's other type, battle reports, is never listed.
    static constexpr int TYPE_MAIL = 1;

    static void requestList();
    /// Opens the card, after fetching the body unless it is held.
    static void detail(const std::shared_ptr<Mail>& mail);
    static void rewardMail(const Mail& mail);
    static void deleteMail(int mail_type, int mail_id);
    static void readAllMail(int mail_type);
    static void deleteAllMail(int mail_type);
    static void sendMail(const std::string& title, const std::string& receiver, const std::string& msg);

    /// Newest first; absent until the first list has arrived.
    static inline std::optional<std::vector<std::shared_ptr<Mail>>> mail_list;
    static inline std::map<int, std::shared_ptr<Mail>> mail_map;
    static inline Updater mail_updater;
    /// The highest id ever listed.
    static inline int last_mail = 0;
};

}  // namespace gorvane
