/*
 * Shows a letter's heading, read state and reward, and asks MailLogic for the letter on a tap. The
 * tap uses the record stored by setMail.
 */
#include "game/display/listitem/MailListItem.h"

#include "game/data/define/ConstString.h"
#include "game/data/model/Mail.h"
#include "game/display/Screen.h"
#include "game/display/object/MailReward.h"
#include "game/logic/MailLogic.h"

namespace gorvane {

MailListItem::MailListItem() : Clip("MailListItem") {
    onTap("", [this] { MailLogic::detail(model); });
}

void MailListItem::setMail(std::shared_ptr<Mail> mail) {
    model = mail;
    setText("text_title", mail->title);
    setHtml("text_summary", mail->summary);
    setText("text_time", ConstString::getFormattedTime(mail->mail_at));
    setText("text_read", mail->is_read ? cat("(", L::g("UI_TEXT.PAGE_MAIL.IS_READ"), ")") : "");
    setFrame("type", mail->is_read ? 2 : 1);
    // Gives alternate rows different backgrounds: idx 4 shows frame 1, idx 5 frame 2.
    setFrame("mc_bg", mail->idx % 2 + 1);

    const MailReward reward(*mail);
    setFrame("reward", reward.frame());
    // The generic reward mark gives way when the reward has a picture of its own, which
    // showPicture handles below.
    show("reward", mail->hasUnclaimedReward() && !reward.isPictured());
    show("mc_seal", !mail->hasUnclaimedReward());
    reward.showPicture(*this);
}

}  // namespace gorvane
