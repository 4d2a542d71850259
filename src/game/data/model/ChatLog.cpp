#include "game/data/model/ChatLog.h"

namespace gorvane {

void ChatLog::setData(const Xml&) {}
void ChatLog::setDataNoXml(int, const std::string&, const std::string&, const std::string&, double,
                           const std::string&) {}
void ChatLog::setText() {}

}  // namespace gorvane
