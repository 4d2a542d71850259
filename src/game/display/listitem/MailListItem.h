#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Mail;

/// A row of the mailbox; a tap opens its letter.
class MailListItem : public Clip {
public:
    MailListItem();

    void setMail(std::shared_ptr<Mail> mail);

private:
    std::shared_ptr<Mail> model;
};

}  // namespace gorvane
