// SKELETON
#include "game/logic/QuestLogic.h"

namespace gorvane {

std::vector<int> QuestLogic::progress(std::string_view, std::string_view) {
    return {};
}
std::vector<int> QuestLogic::progressForBattle() {
    return {};
}
void QuestLogic::progressUpdate(const Xml&) {}
void QuestLogic::progressNewQuestUpdate(const Xml&) {}
void QuestLogic::questReachCheckFull() {}
void QuestLogic::heroReachCheck(const Hero&) {}
void QuestLogic::fbConnectReachCheck() {}
void QuestLogic::loadQuestList(bool) {}
void QuestLogic::sortForDisplay() {}
void QuestLogic::showQuestPop() {}
void QuestLogic::checkIntro(int) {}
void QuestLogic::checkAccept(int) {}
void QuestLogic::checkReady(int) {}
void QuestLogic::checkComplete(int) {}

}  // namespace gorvane
