#include "game/logic/MailLogic.h"

namespace gorvane {

void MailLogic::requestList() {}
void MailLogic::detail(const std::shared_ptr<Mail>&) {}
void MailLogic::rewardMail(const Mail&) {}
void MailLogic::deleteMail(int, int) {}
void MailLogic::readAllMail(int) {}
void MailLogic::deleteAllMail(int) {}
void MailLogic::sendMail(const std::string&, const std::string&, const std::string&) {}

}  // namespace gorvane
