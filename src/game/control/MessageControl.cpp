/*
 * Lets an answer pass when its message type is below 2, and otherwise reports a refusal, looking
 * up the dialog's wording by the text of the message element.
 */
#include "game/control/MessageControl.h"

#include <utility>

#include "game/control/Dialogs.h"
#include "game/data/define/ConstMessage.h"
#include "platform/base/Numbers.h"

namespace gorvane {

bool MessageControl::checkMessage(const Xml& answer, bool silent, Callback<> ok) {
    constexpr int FIRST_FAILURE_TYPE = 2;
    const Xml message = answer.child("message");
    if (toInt(message.attribute("type")) < FIRST_FAILURE_TYPE) return true;
    if (!silent) showMessage(ConstMessage::getMessage(message.text()), std::move(ok));
    return false;
}

}  // namespace gorvane
