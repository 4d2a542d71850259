/*
 * Keeps the public and guild chat logs current by polling. An answer without an error reaches
 * chatLoaded, which may add new lines and makes sure that a countdown is running; its end asks for
 * news again, so polling sustains itself. If the server reports an invalid login, a login follows
 * and the message still pending is sent again. The logs, last known ids and countdown are statics
 * shared by all these steps.
 */
#include "game/logic/ChatLogic.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "client/InitData.h"
#include "game/common/net/ChatComm.h"
#include "game/data/GameData.h"
#include "game/data/Value.h"
#include "game/data/define/ConstString.h"
#include "platform/base/Renew.h"
#include "platform/text/WrittenText.h"
#include "quernkit/misc/TickGenerator.h"

namespace gorvane {
namespace {

constexpr int GUILD_CHANNEL = 1;

std::vector<std::string> lastLines(const std::vector<ChatLog>& log, int count) {
    std::vector<std::string> lines;
    const int size = int(log.size());
    // Clamping makes odd counts harmless: 3 of 10 lines starts at index 7, 50 of 10 starts at 0,
    // and a negative count gives no lines.
    for (int i = size - std::clamp(count, 0, size); i < size; ++i) lines.push_back(log[i].text);
    return lines;
}

/// Appends the lines that are newer than `last_id`, which it raises. Tells whether there were any.
bool takeLines(const std::vector<Xml>& elements, std::vector<ChatLog>& log, int& last_id) {
    // Elements are compared with the id known on entry, not the rising one, so lines out of order
    // within an answer are kept: with 10 known, 12 and then 11 are both added.
    const int known_id = last_id;
    for (const Xml& element : elements) {
        if (element.integer("id") <= known_id) continue;
        log.emplace_back().setData(element);
        last_id = std::max(last_id, log.back().id);
        if (std::ssize(log) > ChatLogic::MAX_LOG_LIST) log.erase(log.begin());
    }
    return last_id > known_id;
}

int messageType(const Xml& answer) {
    return toInt(answer.child("message").attribute("type"));
}

}  // namespace

void ChatLogic::login() {
    ChatComm::request("", &loginLoaded, {{"uid1", GameData::prop.uid1}, {"uid2", GameData::prop.uid2}});
}

void ChatLogic::loginLoaded(const Xml& answer) {
    if (messageType(answer) >= 2) return;
    // Emptied before the resend, and send does not fill it again, so a second invalid login leads
    // to a plain request for news and not to another resend.
    if (const auto pending = std::exchange(prev_msg_, std::nullopt)) {
        send(*pending, prev_type_);
    } else {
        ChatComm::request("", &chatLoaded);
    }
}

void ChatLogic::chat(const std::string& msg, const std::string& tab) {
    if (ConstString::restrict_word().matches(msg)) {
        addLocalLine("부적절한 내용은 입력할 수 없습니다.", tab);
        return;
    }
    prev_msg_ = msg;
    prev_type_ = tab;
    send(msg, tab);
}

void ChatLogic::send(const std::string& msg, const std::string& tab) {
    const auto type = tab == "guild" ? std::optional(GUILD_CHANNEL) : std::nullopt;
    ChatComm::request("", &chatLoaded, {{"msg", msg}, {"type", type}, {"last_log", knownLastLog()}});
}

void ChatLogic::chatLoaded(const Xml& answer) {
    if (const Xml error = answer.child("error")) {
        if (error.text() == "invalid_login") login();
        return;
    }
    prev_msg_.reset();
    if (!answer.has("message") || messageType(answer) == 1) takeNews(answer);
    startCountdown();
}

void ChatLogic::takeNews(const Xml& answer) {
    bool changed = takeLines(answer.rows("chat_log_list", "chat_log"), log_list_, last_log_);
    // The |= form always evaluates the call, so guild lines are taken even when the public log has
    // already changed.
    changed |= takeLines(answer.rows("guild_chat_log_list", "chat_log"), guild_log_list_, guild_last_log_);
    if (answer.has("notice")) {
        notice = bounded(answer.text("notice"), Written::line);
        changed = true;
    }
    if (changed) chat_updater.update();
}

bool ChatLogic::ins_repeat_error(int kind, const std::string& tab) {
    if (kind == FLOOD_BLOCK) addLocalLine("너무 자주 메시지를 입력하여 30초 이후에 다시 채팅을 하실 수 있습니다.", tab);
    return true;
}

void ChatLogic::addLocalLine(const std::string& msg, const std::string& tab) {
    const bool guild = tab == "guild";
    ChatLog& line = (guild ? guild_log_list_ : log_list_).emplace_back();
    // A local line has id 0 and leaves the last known ids alone, so the next request still counts
    // from the last server line.
    line.setDataNoXml(0, guild ? "Guild" : "Entire", "", msg, 0, "Normal");
    chat_updater.update();
}

std::vector<std::string> ChatLogic::getLogList(int count) {
    return lastLines(log_list_, count);
}

std::vector<std::string> ChatLogic::getGuildLogList(int count) {
    return lastLines(guild_log_list_, count);
}

std::optional<int> ChatLogic::knownLastLog() {
    return last_log_ == -1 ? std::nullopt : std::optional(last_log_);
}

void ChatLogic::startCountdown() {
    // An answer to a sent message can arrive while a countdown is running; this keeps a second one
    // from starting.
    if (is_tick_) return;
    is_tick_ = true;
    check_tick_ = Value::getInt("TimeChatRefresh");
    TickGenerator::register_(&onTick);
}

void ChatLogic::onTick() {
    // A start value of 3 lets the third tick through; 0 or less lets the first one through.
    if (check_tick_ > 0 && --check_tick_ > 0) return;
    // Lowered before the request, so that its answer can start the next countdown.
    is_tick_ = false;
    TickGenerator::unregister(&onTick);
    // Asking again for the news since the last line known brings the same news.
    ChatComm::request("", &chatLoaded, {{"last_log", knownLastLog()}}, Http::Twice::harmless);
}

void ChatLogic::reset() {
    renew(chat_updater, log_list_, guild_log_list_, prev_msg_, prev_type_, check_tick_, is_tick_);
    notice = "Welcome to Quelmarch!";
    curr_tab = "Entire";
    // knownLastLog reads -1 as no line known yet.
    last_log_ = -1;
    guild_last_log_ = -1;
}

}  // namespace gorvane
