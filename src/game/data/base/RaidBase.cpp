#include "game/data/base/RaidBase.h"

namespace gorvane {

RaidBase::RaidBase() {}
void RaidBase::setData(const Xml&) {}
void RaidBase::takePhase(const Xml&) {}
void RaidBase::takeNextPhase(const Xml&) {}
void RaidBase::takeTopThree(const Xml&) {}
void RaidBase::clear() {}
int RaidBase::chk_progress() const {
    return {};
}
int RaidBase::getCurHp() const {
    return {};
}
void RaidBase::setBoss() {}
void RaidBase::updateBossInfo(const Xml&) {}
void RaidBase::onEnd() const {}

}  // namespace gorvane
