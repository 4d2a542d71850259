#include "game/display/popup/MailWritePopup.h"

#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/logic/MailLogic.h"

namespace gorvane {
namespace {

constexpr int MAX_BODY = 200;

}  // namespace

MailWritePopup::MailWritePopup() : Popup("MailWritePopup") {
    onTap("btn_write", &MailWritePopup::send);
    onTap("btn_close", &MailWritePopup::closePopup);
}

void MailWritePopup::send() {
    const std::string receiver = typedIn(input("text_name"));
    const std::string title = typedIn(input("text_title"));
    const std::string body = typedIn(input("text_desc"));
    if (receiver.empty()) return tell("UI_TEXT.PAGE_MAIL.WARNING_RECEIVER");
    if (title.empty()) return tell("UI_TEXT.PAGE_MAIL.WARNING_TITLE");
    if (body.empty()) return tell("UI_TEXT.PAGE_MAIL.WARNING_DETAIL");
    if (utf16Length(body) > MAX_BODY) return tell("UI_TEXT.PAGE_MAIL.WARNING_LENGTH");
    MailLogic::sendMail(title, receiver, body);
    closePopup();
}

}  // namespace gorvane
