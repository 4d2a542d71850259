#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/model/ChatLog.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

/// The polling client of the entire and the guild channel. A `tab` of "guild" means the guild's, any other the entire.
class ChatLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static constexpr int MAX_LOG_LIST = 33;
    /// The `kind` of `ins_repeat_error`.
    static constexpr int FLOOD_BLOCK = 2;

    static void login();
    static void chat(const std::string& msg, const std::string& tab);
    /// Adds the line that tells the player to slow down.
    static bool ins_repeat_error(int kind, const std::string& tab);

    /// The last lines as HTML, oldest first.
    static std::vector<std::string> getLogList(int count);
    static std::vector<std::string> getGuildLogList(int count);

    static void chatLoaded(const Xml& answer);

    /// Plain text.
    static inline std::string notice = "Welcome to Quelmarch!";
    /// The tab that the chat screen drew last.
    static inline std::string curr_tab = "Entire";
    static inline Updater chat_updater;

private:
    static void loginLoaded(const Xml& answer);
    static void send(const std::string& msg, const std::string& tab);
    static void takeNews(const Xml& answer);
    static void addLocalLine(const std::string& msg, const std::string& tab);
    static std::optional<int> knownLastLog();
    static void startCountdown();
    static void onTick();

    static inline std::vector<ChatLog> log_list_;
    static inline std::vector<ChatLog> guild_log_list_;
    static inline int last_log_ = -1;
    static inline int guild_last_log_ = -1;
    /// The message that no answer has confirmed yet, and its tab.
    static inline std::optional<std::string> prev_msg_;
    static inline std::string prev_type_;
    static inline int check_tick_ = 0;
    static inline bool is_tick_ = false;
};

}  // namespace gorvane
