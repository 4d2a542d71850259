#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class Mail;

/// One letter, with its reward to claim.
class MailPopup : public Popup {
public:
    explicit MailPopup(std::shared_ptr<Mail> mail);

private:
    void showReward();
    void askToDelete();

    std::shared_ptr<Mail> model;
};

}  // namespace gorvane
