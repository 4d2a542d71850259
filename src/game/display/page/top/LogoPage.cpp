/*
 * Gives the page its name and adds no behaviour.
 */
#include "game/display/page/top/LogoPage.h"

namespace gorvane {

const ClipClass<LogoPage> LOGO_PAGE("LogoPage");

LogoPage::LogoPage() : Page("LogoPage") {}

}  // namespace gorvane
