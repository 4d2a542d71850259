/*
 * Requests the letters on entry and draws them when MailLogic::mail_updater fires, so the page
 * shows its former rows until then. A change of the player refreshes the counts alone.
 */
#include "game/display/page/sub/MailPage.h"

#include "game/data/model/Mail.h"
#include "game/display/Screen.h"
#include "game/display/popup/MailWritePopup.h"
#include "game/logic/MailLogic.h"

namespace gorvane {

const ClipClass<MailPage> MAIL_PAGE("MailPage");

MailPage::MailPage() : Page("MailPage") {
    listen(MailLogic::mail_updater, &MailPage::redraw);
    listen(GameData::player, &MailPage::showCounts);
    onTap("btn_close", &MailPage::onBackButton);
    onTap("btn_write", [] { PopupControl::open<MailWritePopup>(); });
    onTap("btn_read_all",
          [] { ask(L::g("UI_TEXT.PAGE_MAIL.READ_ALL_DO"), [] { MailLogic::readAllMail(MailLogic::TYPE_MAIL); }); });
    onTap("btn_del", [] {
        ask(L::g("UI_TEXT.PAGE_MAIL.DEL_READ_ALL_DO"), [] { MailLogic::deleteAllMail(MailLogic::TYPE_MAIL); });
    });
}

void MailPage::pageIn() {
    MailLogic::requestList();
}

void MailPage::redraw() {
    // The list may not be there yet, and it is dereferenced below.
    if (!MailLogic::mail_list) return;
    int position = 0;
    // Renumbers from 1 on the shared letters, before the rows are given them.
    for (const auto& mail : *MailLogic::mail_list) mail->idx = ++position;
    rows_.show(*MailLogic::mail_list, &MailListItem::setMail);
    rows_.scroll.gotoTop();
    show("mc_blank", rows_.size() == 0);
    showCounts();
}

void MailPage::showCounts() {
    setText("text_mail", MailLogic::mail_map.size());
    // Added in 64 bits, so two large counts can't overflow; unread records count as well.
    setText("text_unread", std::int64_t{GameData::player.unread_mail} + GameData::player.unread_record);
}

}  // namespace gorvane
