/*
 * Shows two chat channels in one scrolling text and sends what the player types. Tab changes, chat
 * updates and opening the page all lead to chatUpdated, which rebuilds the whole text from
 * ChatLogic's logs. send passes the message to ChatLogic under the current tab unless time_queue
 * shows too many recent ones.
 */
#include "game/display/page/pop/ChatPage.h"

#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/GuildLogic.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

const ClipClass<ChatPage> CHAT_PAGE("ChatPage");

constexpr const char* NOT_IN_GUILD = "UI_TEXT.CONST_MESSAGE.player_not_in_guild";

std::string newestFirst(const std::vector<std::string>& lines) {
    std::string html;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) html += *line + '\n';
    // Pads to 35 line breaks in all: 10 lines bring 10 and get 25 more. The count is unsigned, so
    // lines must not hold more than LOG_COUNT + 1 entries.
    return html.append(ChatPage::LOG_COUNT + 1 - lines.size(), '\n');
}

}  // namespace

ChatPage::ChatPage() : Page("ChatPage") {
    tabs_.addItem("all", child("on_all"), child("off_all"));
    tabs_.addItem("guild", child("on_guild"), child("off_guild"));
    tabs_.ready({this, &ChatPage::tabSelected});
    listen(ChatLogic::chat_updater, &ChatPage::chatUpdated);
    onTap("btn_ok", &ChatPage::send);
    listen(input("text_input").submitted, &ChatPage::send);
    onTap("btn_close", &ChatPage::onBackButton);
    onTap("btn_guild", [] { tell(NOT_IN_GUILD); });
}

void ChatPage::onBackButton() {
    PageControl::unload(*this);
}

void ChatPage::tabSelected(const std::string&) {
    chatUpdated();
    // The newest line is at the top, so a fresh tab starts there. Plain updates leave the scroll
    // position alone.
    lines_.gotoTop();
}

void ChatPage::chatUpdated() {
    const bool guildless = GameData::player.guild_name.empty();
    const bool guild_tab = tabs_.currTab() == "guild";
    show("btn_guild", guildless);
    setText("text_notice", guild_tab ? GuildLogic::guild.notice : ChatLogic::notice);
    setFrame("mc_tab_btn", guild_tab ? 2 : 1);
    // Returns before curr_tab is set, so ChatLogic keeps the last channel that could be shown.
    if (guild_tab && guildless) return lines_.setText(L::g(NOT_IN_GUILD));
    ChatLogic::curr_tab = tabs_.currTab();
    const auto lines = guild_tab ? ChatLogic::getGuildLogList(LOG_COUNT) : ChatLogic::getLogList(LOG_COUNT);
    lines_.setText(newestFirst(lines), TextKind::html);
}

void ChatPage::send() {
    const std::string message = typedIn(input("text_input"));
    if (message.empty()) return;
    const int now = DateTime::getTimeSec();
    if (std::ssize(time_queue) == TIME_QUEUE_SIZE) {
        // With messages sent at 100, 105, 110 and 115, one at 120 is refused, since 100 is only 20
        // seconds back; at 130 it passes and 100 is dropped. A refused message isn't counted and
        // stays in the input.
        if (now - time_queue.front() < TIME_QUEUE_TIME) {
            ChatLogic::ins_repeat_error(ChatLogic::FLOOD_BLOCK, ChatLogic::curr_tab);
            return;
        }
        time_queue.erase(time_queue.begin());
    }
    time_queue.push_back(now);
    setText("text_input", "");
    ChatLogic::chat(message, tabs_.currTab());
}

}  // namespace gorvane
