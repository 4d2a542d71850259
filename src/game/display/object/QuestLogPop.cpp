// SKELETON
#include "game/display/object/QuestLogPop.h"

namespace gorvane {

QuestLogPop::QuestLogPop() : Clip("QuestLogPop") {}
void QuestLogPop::setData(const Xml&, int) {}
void QuestLogPop::setMsg(const std::string&, int) {}

}  // namespace gorvane
