#include "game/data/base/WarBase.h"

namespace gorvane {

WarBase::WarBase() {}
void WarBase::setData(const Xml&) {}
void WarBase::awaitNextState(int) {}
void WarBase::enterRewardTime(int) {}
void WarBase::clear() {}
void WarBase::clearChk() {}
void WarBase::onMove() const {}
bool WarBase::isOwnSideSrc() const {
    return {};
}
int WarBase::getWin() const {
    return {};
}
int WarBase::getWinResult() const {
    return {};
}
void WarBase::updateBattleList(const Xml&) {}
void WarBase::updateWarList() {}
void WarBase::updateInfo(const Xml&) {}
void WarBase::updateBattleLog(const Xml&) {}
void WarBase::updateOwnPlayer(const Xml&) {}
void WarBase::makeDefInfo() {}
WarBase::DefenderList WarBase::getBattleList() const {
    return {};
}
WarBase::DefenderList WarBase::getAllyBattleList() const {
    return {};
}
void WarBase::chkRemain() {}
int WarBase::totalOf(bool) const {
    return {};
}
int WarBase::getAllyRemain() const {
    return {};
}
int WarBase::getEnemyRemain() const {
    return {};
}
int WarBase::getAllyRevive() const {
    return {};
}
int WarBase::getEnemyRevive() const {
    return {};
}
std::string WarBase::guildNameOf(bool) const {
    return {};
}
std::string WarBase::getAllyGuildName() const {
    return {};
}
std::string WarBase::getEnemyGuildName() const {
    return {};
}
const std::string& WarBase::getGuildShort(int) const {
    return src_short;
}

}  // namespace gorvane
