// SKELETON
#include "game/display/popup/MailPopup.h"

namespace gorvane {

MailPopup::MailPopup(std::shared_ptr<Mail>) : Popup("MailPopup") {}

}  // namespace gorvane
