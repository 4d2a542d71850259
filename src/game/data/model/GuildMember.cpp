#include "game/data/model/GuildMember.h"

namespace gorvane {

void GuildMember::setData(const Xml&) {}
int GuildMember::getLoginLast() const {
    return {};
}

}  // namespace gorvane
