// SKELETON
#include "game/logic/GameServer.h"

namespace gorvane {

void GameServer::preLogin(const std::string&, Callback<>) {}
void GameServer::deviceLogin2(Callback<>, Callback<>) {}
void GameServer::deviceLogin(Callback<>, Callback<>) {}
void GameServer::libraryCompleted() {}
void GameServer::userLogin2(Callback<>, const std::optional<std::string>&) {}
void GameServer::userLogin(Callback<>) {}
void GameServer::questCompleted() {}
bool GameServer::checkVersion(std::string_view, std::string_view) {
    return {};
}
void GameServer::tryUpdateLink() {}
void GameServer::chkUserName(const std::string&) {}
void GameServer::doRegister(const std::string&, int) {}
void GameServer::updateName(const std::string&) {}
void GameServer::gotoLogout() {}
void GameServer::unregister() {}
void GameServer::endRunWith(const std::string&) {}

}  // namespace gorvane
