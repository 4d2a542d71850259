// SKELETON
#include "game/display/page/bg/GuildPage.h"

namespace gorvane {

const ClipClass<GuildPage> GUILD_PAGE("GuildPage");

GuildPage::GuildPage() : Page("GuildPage") {}
void GuildPage::playReqEffect() {}
void GuildPage::playAckEffect() {}

}  // namespace gorvane
