#include "game/logic/MailLogic.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/Rewarded.h"
#include "game/data/model/Mail.h"
#include "game/display/popup/MailPopup.h"
#include "game/display/popup/base/SimplePopup.h"
#include "platform/base/Renew.h"
#include "quernkit/localization/L.h"
#include "quernkit/log/Logger.h"

namespace gorvane {
namespace {

/// No battle report is ever held, so the newest known one stays at none.
constexpr int LAST_RECORD = 0;

/// An honest mailbox holds a few dozen mails, which the server keeps for weeks, and a player who never opens it some
/// hundreds; binding one takes a few microseconds of the loop and a kilobyte, so a list of tens of thousands is cut to
/// the newest of these, and so is what is held.
constexpr std::size_t MOST_MAILS = 5000;

/// The rows of the answer with the highest ids, at most the most that are held, in the answer's order.
std::vector<Xml> newestRows(const Xml& answer) {
    std::vector<Xml> rows = answer.rows("mail_list", "mail");
    if (rows.size() <= MOST_MAILS) return rows;
    std::vector<std::pair<int, std::size_t>> ids;
    ids.reserve(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) ids.emplace_back(rows[index].integer("id"), index);
    const auto newest_end = ids.begin() + MOST_MAILS;
    std::ranges::nth_element(ids, newest_end, std::greater());
    std::sort(ids.begin(), newest_end, [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Xml> newest;
    newest.reserve(MOST_MAILS);
    for (auto id = ids.begin(); id != newest_end; ++id) newest.push_back(rows[id->second]);
    Logger::info(cat("The mail list holds ", rows.size(), " mails; the newest ", MOST_MAILS, " are kept."));
    return newest;
}

/// Lets the oldest go once more are held than the most.
void forgetTheOldest(std::vector<std::shared_ptr<Mail>>& mails) {
    while (mails.size() > MOST_MAILS) {
        MailLogic::mail_map.erase(mails.back()->id);
        mails.pop_back();
    }
}

/// Rebinds the held mail that the element describes; null when it is not held.
std::shared_ptr<Mail> rebind(const Xml& element) {
    auto mail = element ? lookUp(MailLogic::mail_map, element.integer("id")) : nullptr;
    if (mail) mail->setData(element);
    return mail;
}

void remove(int mail_id) {
    if (MailLogic::mail_map.erase(mail_id) == 0) return;
    std::erase_if(*MailLogic::mail_list, [&](const auto& mail) { return mail->id == mail_id; });
}

void publish(const Xml& answer) {
    MailLogic::mail_updater.update();
    GameData::updatePlayer(answer);
}

void listLoaded(const Xml& answer) {
    auto& mails = MailLogic::mail_list;
    if (!mails) mails.emplace();
    for (const Xml& element : newestRows(answer)) {
        if (rebind(element)) continue;
        const auto mail = bindOne<Mail>(element);
        MailLogic::mail_map[mail->id] = mail;
        mails->push_back(mail);
        MailLogic::last_mail = std::max(MailLogic::last_mail, mail->id);
    }
    std::ranges::sort(*mails, std::greater(), &Mail::id);
    forgetTheOldest(*mails);
    publish(answer);
    if (const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"))) rewarded->showRewardPopup();
}

void detailLoaded(const Xml& answer) {
    if (const auto mail = rebind(answer.child("mail"))) PopupControl::open<MailPopup>(mail);
    publish(answer);
}

void rewardLoaded(const Xml& answer) {
    rebind(answer.child("mail"));
    publish(answer);
    if (const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"))) {
        rewarded->type = Rewarded::TYPE_PLAIN;
        rewarded->showRewardPopup();
    }
}

void deleteLoaded(const Xml& answer) {
    if (answer.integer("mail_type") == MailLogic::TYPE_MAIL) remove(answer.integer("mail_id"));
    publish(answer);
}

void readAllLoaded(const Xml& answer) {
    for (const Xml& element : answer.rows("mail_list", "mail")) rebind(element);
    publish(answer);
    const int read_count = answer.integer("read_count");
    if (const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"))) {
        PopupControl::open<SimplePopup>(L::g("UI_TEXT.POPUP_MAIL_REWARD.GOT_REWARD", read_count),
                                        [rewarded] { rewarded->showRewardPopup(); });
    } else {
        PopupControl::open<SimplePopup>(cat(read_count, "개의 편지를 읽었습니다."));
    }
}

void deleteAllLoaded(const Xml& answer) {
    const std::vector<Xml> ids = answer.rows("delete_list", "id");
    if (ids.empty()) PopupControl::open<SimplePopup>(L::g("UI_TEXT.PAGE_MAIL.NO_DEL_LIST"));
    if (answer.integer("mail_type") == MailLogic::TYPE_MAIL) {
        for (const Xml& id : ids) remove(toInt(id.text()));
    }
    publish(answer);
}

}  // namespace

void MailLogic::requestList() {
    Comm::request("mail/MailList", &listLoaded, {{"last_mail", last_mail}, {"last_record", LAST_RECORD}},
                  {.loading = Loading::shown});
}

void MailLogic::detail(const std::shared_ptr<Mail>& mail) {
    if (mail->detail.empty()) {
        Comm::action("mail/MailDetail", &detailLoaded, {{"id", mail->id}, {"mail_type", TYPE_MAIL}});
    } else {
        PopupControl::open<MailPopup>(mail);
    }
}

void MailLogic::rewardMail(const Mail& mail) {
    Comm::action("mail/doReward", &rewardLoaded, {{"id", mail.id}});
}

void MailLogic::deleteMail(int mail_type, int mail_id) {
    Comm::action(
        "mail/delMail", &deleteLoaded,
        {{"mail_type", mail_type}, {"mail_id", mail_id}, {"last_mail", last_mail}, {"last_record", LAST_RECORD}});
}

void MailLogic::readAllMail(int mail_type) {
    Comm::action("mail/doAllRead", &readAllLoaded,
                 {{"mail_type", mail_type}, {"last_mail", last_mail}, {"last_record", LAST_RECORD}});
}

void MailLogic::deleteAllMail(int mail_type) {
    Comm::action("mail/delAllMail", &deleteAllLoaded,
                 {{"mail_type", mail_type}, {"last_mail", last_mail}, {"last_record", LAST_RECORD}});
}

void MailLogic::sendMail(const std::string& title, const std::string& receiver, const std::string& msg) {
    Comm::request("mail/sendMail", [](const Xml& answer) { GameData::updatePlayer(answer); },
                  {{"receiver", receiver}, {"title", title}, {"msg", msg}},
                  {.loading = Loading::shown, .check = true, .post = true});
}

void MailLogic::reset() {
    renew(mail_list, mail_map, mail_updater, last_mail);
}

}  // namespace gorvane
