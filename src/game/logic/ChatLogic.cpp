#include "game/logic/ChatLogic.h"

namespace gorvane {

void ChatLogic::login() {}
void ChatLogic::loginLoaded(const Xml&) {}
void ChatLogic::chat(const std::string&, const std::string&) {}
void ChatLogic::send(const std::string&, const std::string&) {}
void ChatLogic::chatLoaded(const Xml&) {}
void ChatLogic::takeNews(const Xml&) {}
bool ChatLogic::ins_repeat_error(int, const std::string&) {
    return {};
}
void ChatLogic::addLocalLine(const std::string&, const std::string&) {}
std::vector<std::string> ChatLogic::getLogList(int) {
    return {};
}
std::vector<std::string> ChatLogic::getGuildLogList(int) {
    return {};
}
std::optional<int> ChatLogic::knownLastLog() {
    return {};
}
void ChatLogic::startCountdown() {}
void ChatLogic::onTick() {}

}  // namespace gorvane
