#include "game/logic/GuildLogic.h"

namespace gorvane {

void GuildLogic::requestGuildList() {}
void GuildLogic::requestGuildSearchList(const std::string&) {}
void GuildLogic::create(const std::string&, const std::string&, const std::string&, const std::string&) {}
void GuildLogic::join(int, const std::string&) {}
void GuildLogic::modify(const std::string&, const std::string&, const std::string&) {}
void GuildLogic::requestGuild() {}
void GuildLogic::reloadGuild() {}
void GuildLogic::requestGuildSupport() {}
void GuildLogic::reqTradeGuildMember(int) {}
void GuildLogic::ackTradeGuildMember(int) {}
void GuildLogic::reqGuildBreak() {}
void GuildLogic::reqGuildSec() {}
void GuildLogic::guildUpgrade(int) {}
void GuildLogic::guildDowngrade(int) {}
void GuildLogic::guildExile(int) {}
void GuildLogic::guildAuth(int) {}
void GuildLogic::guildInvite(const std::string&) {}
void GuildLogic::updateGuildData(const Xml&) {}
void GuildLogic::removeGuildMember(int) {}
std::shared_ptr<GuildMember> GuildLogic::findMember(int) {
    return {};
}

}  // namespace gorvane
